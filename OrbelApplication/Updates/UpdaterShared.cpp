/*
 * Reaches the stored values through a short-lived QSettings object in each call, so no open group
 * carries over from one call to the next. A missing key yields the caller's fallback.
 */
#include "OrbelApplication/Updates/UpdaterShared.h"

#include "OrbelApplication/Application/BaseApplication.h"
#include "OrbelApplication/Updates/UpdaterSettingsKeys.h"

#include <QCoreApplication>
#include <QSettings>

namespace Orbel::Application {

QVariant readUpdaterSetting(const char* key, const QVariant& fallback)
{
    QSettings settings;
    settings.beginGroup(UpdaterSettingsKeys::Group);
    return settings.value(key, fallback);
}

void writeUpdaterSetting(const char* key, const QVariant& value)
{
    QSettings settings;
    settings.beginGroup(UpdaterSettingsKeys::Group);
    settings.setValue(key, value);
}

void removeUpdaterSetting(const char* key)
{
    QSettings settings;
    settings.beginGroup(UpdaterSettingsKeys::Group);
    settings.remove(key);
}

QString applicationFullNameForUpdates()
{
    // The cast gives null for another application class and for no application object at all; the
    // static Qt name serves both cases.
    if (auto* application = qobject_cast<BaseApplication*>(QCoreApplication::instance()))
        return application->applicationFullName();
    return QCoreApplication::applicationName();
}

} // namespace Orbel::Application
