// Showing a file: the file manager service of the session bus when one answers, the folder otherwise.
#include "FakeFileManager.h"
#include "OpenedFileUrls.h"
#include "PrivateSessionBus.h"

#include "Support/ChildRun.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include "Platform/FileManager/FileManager.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Kinemora::Platform;
using namespace Kinemora::Testing;

namespace {

class FileManager : public PrivateSessionBusTest {
protected:
    // The way the file was shown, once the answer has come.
    std::optional<FileShownBy> show(const QString& path)
    {
        // The answer may come after showFileInFileManager has returned, so the callback fills this
        // variable while show() waits. It stays empty, with a failed expectation, when no answer
        // comes in time.
        std::optional<FileShownBy> way;
        showFileInFileManager(path, [&way](FileShownBy shownBy) { way = shownBy; });
        EXPECT_TRUE(waitUntil([&way] { return way.has_value(); }));
        return way;
    }

    TemporaryFolder folder;
    // As a fixture member it takes over file URLs before the test body starts, so an unexpected
    // opening of a folder is recorded too.
    OpenedFileUrls opened;
};

TEST_F(FileManager, TheServiceIsAskedToShowTheFileByItsUrl)
{
    if (!onPrivateSessionBus())
        return;
    FakeFileManager fileManager;
    ASSERT_TRUE(fileManager.registered());
    const QString path = folder.writeFile("Holiday photo.jpg", "jpeg");

    EXPECT_EQ(show(path), FileShownBy::FileManager);
    ASSERT_EQ(fileManager.shownItems.size(), 1);
    EXPECT_EQ(fileManager.shownItems[0], QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)});
    // The line above builds its expected value with Qt's own encoder; this one pins the result
    // literally, with the space as %20.
    EXPECT_TRUE(fileManager.shownItems[0][0].endsWith("/Holiday%20photo.jpg"));
    EXPECT_EQ(fileManager.startupIds, QStringList{QString()});
    // The folder is the fallback and must not open in addition once the service has answered.
    EXPECT_TRUE(opened.urls.isEmpty());
}

TEST_F(FileManager, WithoutTheServiceTheFoldersOpens)
{
    if (!onPrivateSessionBus())
        return;
    const QString path = folder.writeFile("movies/Trip.mp4", "movie");

    // No fake is created here and the private bus can start no service, so the request finds
    // nobody and the fallback is taken.
    EXPECT_EQ(show(path), FileShownBy::OpeningFolder);
    // The URL is that of the containing folder: for movies/Trip.mp4 it is movies, not the file.
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(folder.filePath("movies"))});
}

TEST_F(FileManager, AnEmptyPathAsksNothing)
{
    if (!onPrivateSessionBus())
        return;
    FakeFileManager fileManager;
    ASSERT_TRUE(fileManager.registered());
    bool answered = false;
    showFileInFileManager(QString(), [&answered](FileShownBy) { answered = true; });
    // Calls reach the service in order: once the second has come, the first would have come before it.
    const QString path = folder.writeFile("Trip.mp4", "movie");
    EXPECT_EQ(show(path), FileShownBy::FileManager);
    // One entry, from the second request; a call sent for the empty path would have made it two.
    EXPECT_EQ(fileManager.shownItems.size(), 1);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(opened.urls.isEmpty());
}

TEST(FileManagerWithoutBus, TheFolderOpensWhenThereIsNoSessionBus)
{
    constexpr char noBusChild[] = "KINEMORA_TEST_NO_SESSION_BUS";
    // The variable tells the two runs apart. The first run sets it and starts this same test in a
    // child; the child finds it set and goes on to the real checks below.
    if (!qEnvironmentVariableIsSet(noBusChild)) {
        TemporaryFolder nowhere;
        ChildRun run;
        run.environment.insert(noBusChild, "1");
        // A socket path in an empty folder, where nothing listens, so connecting to the session
        // bus fails. The folder has to exist until the child has ended.
        run.environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + nowhere.filePath("no-bus"));
        QByteArray output;
        EXPECT_TRUE(passesInChildProcess(run, &output)) << output.toStdString();
        return;
    }
    TemporaryFolder folder;
    OpenedFileUrls opened;
    const QString path = folder.writeFile("Trip.mp4", "movie");
    std::optional<FileShownBy> way;
    showFileInFileManager(path, [&way](FileShownBy shownBy) { way = shownBy; });
    // Checked without waiting: with no bus to ask, the callback must have run before
    // showFileInFileManager returned.
    EXPECT_EQ(way, FileShownBy::OpeningFolder);
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(folder.path())});
}

} // namespace
