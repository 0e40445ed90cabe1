/*
 * Keeps the chosen picture folders as one string list in the settings, read and rewritten whole on
 * each addition.
 */
#include "Platform/MediaBrowser/Photos/RecentPhotoFolders.h"

#include <QDir>
#include <QSettings>

namespace Kinemora::Platform {

namespace {

const QString& settingsKey()
{
    static const QString key = QStringLiteral("Gallerist/RecentPhotoFolders");
    return key;
}

} // namespace

QStringList recentPhotoFolders()
{
    return QSettings().value(settingsKey()).toStringList();
}

void addRecentPhotoFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(path);
    QStringList folders = recentPhotoFolders();
    // Removing before prepending moves a repeated choice to the front: A, B, C with C added
    // becomes C, A, B.
    folders.removeAll(folder);
    folders.prepend(folder);
    while (folders.size() > MaximumRecentPhotoFolders)
        folders.removeLast();
    QSettings settings;
    settings.setValue(settingsKey(), folders);
}

} // namespace Kinemora::Platform
