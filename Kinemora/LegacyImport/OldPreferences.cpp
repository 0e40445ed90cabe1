/*
 * Gives one shared object that names two fixed folders under the user's home directory.
 */
#include "Kinemora/LegacyImport/OldPreferences.h"

#include <QDir>

#include <mutex>

OldPreferences& OldPreferences::preferences()
{
    static std::once_flag made;
    static OldPreferences* instance = nullptr;
    std::call_once(made, [] { instance = new OldPreferences; });
    return *instance;
}

QString OldPreferences::musicDirectory() const
{
    // Only the path is composed, on each call; nothing here checks or creates the folder.
    return QDir::home().filePath(QStringLiteral("Music"));
}

QString OldPreferences::picturesDirectory() const
{
    return QDir::home().filePath(QStringLiteral("Pictures"));
}

void OldPreferences::setMusicDirectory(const QString&) {}

void OldPreferences::setPicturesDirectory(const QString&) {}
