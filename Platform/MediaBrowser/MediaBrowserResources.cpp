/*
 * Registers the icon resources once per process and adds a translation to the running application.
 */
#include "Platform/MediaBrowser/MediaBrowserResources.h"

#include <QCoreApplication>
#include <QTranslator>

#include <mutex>

// Q_INIT_RESOURCE names a function in the global namespace.
static void initializeGalleristResourceSet()
{
    Q_INIT_RESOURCE(gallerist);
}

namespace Kinemora::Platform {

void registerGalleristResources()
{
    static std::once_flag registered;
    std::call_once(registered, initializeGalleristResourceSet);
}

bool installGalleristTranslation(const QString& folder, const QString& localeName)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    // installTranslator does not take ownership, so the application as parent deletes the
    // translator at the end.
    auto translator = new QTranslator(application);
    // QTranslator shortens a name that has no file, so "Gallerist_de_AT" can load Gallerist_de.qm.
    if (!translator->load(QString::fromLatin1(GalleristTranslationStem) + QLatin1Char('_') + localeName, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace Kinemora::Platform
