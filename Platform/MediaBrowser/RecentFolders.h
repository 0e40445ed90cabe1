#pragma once
// The folders the user chose to browse, most recent first, kept in the application's settings under a key
// of MediaBrowserSettingsKeys.h (one list per browser).
// Thread contract: main thread only.
#include <QString>
#include <QStringList>

namespace Kinemora::Platform {

// At most this many are kept.
inline constexpr int MaximumRecentFolders = 10;

QStringList recentFolders(const QString& settingsKey);
// Puts the folder first (once) and stores the list.
void addRecentFolder(const QString& settingsKey, const QString& path);

} // namespace Kinemora::Platform
