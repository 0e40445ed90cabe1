// The test main gives every process its own settings and data folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

TEST(TestProcessFolders, SettingsAndDataLiveInTheProcessOwnFolders)
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // Fatal, because empty paths would let later checks pass for nothing: QDir takes an empty path
    // as the current folder, which exists, and every string starts with an empty prefix.
    ASSERT_FALSE(config.isEmpty());
    ASSERT_FALSE(data.isEmpty());
    EXPECT_TRUE(config.startsWith(QDir::tempPath()));
    EXPECT_TRUE(QDir(config).exists());
    EXPECT_TRUE(QDir(data).exists());
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), config);
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), data);
    // Only the file name is asked for; no setting is written.
    QSettings settings("Test Maker", "Test Program");
    EXPECT_TRUE(settings.fileName().startsWith(config)) << settings.fileName().toStdString();
}
