#include "OrbelApplication/Storage/DataLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

namespace Orbel::Application {

QString dataLocation()
{
    QStringList domain = QCoreApplication::organizationDomain().split(QLatin1Char('.'));
    std::reverse(domain.begin(), domain.end());
    const QString name =
        QStringLiteral("%1.%2").arg(domain.join(QLatin1Char('.')), QCoreApplication::applicationName());
    // The generic folder is fixed, so the location is the same however many of its folders exist.
    const QString location = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(name);
    QDir().mkpath(location);
    return location;
}

} // namespace Orbel::Application
