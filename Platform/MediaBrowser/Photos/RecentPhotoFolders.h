#pragma once
// The folders the user chose to browse, most recent first, kept in the application's settings.
// Thread contract: main thread only.
#include <QStringList>

namespace Kinemora::Platform {

// At most this many are kept.
inline constexpr int MaximumRecentPhotoFolders = 10;

QStringList recentPhotoFolders();
// Puts the folder first (once) and stores the list.
void addRecentPhotoFolder(const QString& path);

} // namespace Kinemora::Platform
