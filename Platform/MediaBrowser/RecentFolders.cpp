/*
 * Keeps a most-recent-first folder list under whichever settings key the caller passes, read and
 * rewritten whole on each addition.
 */
#include "Platform/MediaBrowser/RecentFolders.h"

#include <QDir>
#include <QSettings>

namespace Kinemora::Platform {

QStringList recentFolders(const QString& settingsKey)
{
    return QSettings().value(settingsKey).toStringList();
}

void addRecentFolder(const QString& settingsKey, const QString& path)
{
    // Cleaned first, so that /a/b/ and /a/b count as one folder.
    const QString folder = QDir::cleanPath(path);
    QStringList folders = recentFolders(settingsKey);
    folders.removeAll(folder);
    folders.prepend(folder);
    while (folders.size() > MaximumRecentFolders)
        folders.removeLast();
    QSettings settings;
    settings.setValue(settingsKey, folders);
}

} // namespace Kinemora::Platform
