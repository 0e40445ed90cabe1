/*
 * Registers the compiled-in resource set once per process and reads the licence text out of it as
 * UTF-8.
 */
#include "OrbelApplication/Resources/ApplicationResources.h"

#include <QFile>
#include <QtGlobal>

#include <mutex>

// Outside any namespace, as the resource compiler's initialiser is.
static void registerApplicationResourceSet()
{
    Q_INIT_RESOURCE(OrbelApplication);
}

void initializeApplicationResources()
{
    static std::once_flag registered;
    // call_once makes concurrent first callers wait until the registration has finished.
    std::call_once(registered, registerApplicationResourceSet);
}

QString applicationLicenceText()
{
    QFile file(QStringLiteral(":/OrbelApplication/Licence.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
