/*
 * Replaces the user-folders file with one that names both folders, then reads them back through
 * QStandardPaths. A failed assertion leaves only this function, so callers wrap it in
 * ASSERT_NO_FATAL_FAILURE.
 */
#include "UserFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace Kinemora::Testing {

void setUserFolders(const QString& pictures, const QString& music)
{
    const QString configuration = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    ASSERT_TRUE(QDir().mkpath(configuration));
    QFile file(configuration + QStringLiteral("/user-dirs.dirs"));
    // Truncating drops the folders of an earlier call.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("XDG_PICTURES_DIR=\"" + QFile::encodeName(pictures) + "\"\n");
    file.write("XDG_MUSIC_DIR=\"" + QFile::encodeName(music) + "\"\n");
    file.close();
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), pictures);
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::MusicLocation), music);
}

} // namespace Kinemora::Testing
