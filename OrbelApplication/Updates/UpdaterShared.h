#pragma once
// What the updater and its dialog share: access to the "AutoUpdater" settings group (opened anew for
// every access) and the program's full name. Main thread only.
#include <QVariant>

class QString;

namespace Orbel::Application {

QVariant readUpdaterSetting(const char* key, const QVariant& fallback = {});
void writeUpdaterSetting(const char* key, const QVariant& value);
void removeUpdaterSetting(const char* key);
// BaseApplication's full name, or the Qt application name under another application object.
QString applicationFullNameForUpdates();

} // namespace Orbel::Application
