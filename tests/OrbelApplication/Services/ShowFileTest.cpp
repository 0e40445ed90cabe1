// Revealing a file goes to the desktop's file manager; an empty path asks nothing.
#include "FakeFileManager.h"
#include "OpenedFileUrls.h"
#include "PrivateSessionBus.h"

#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include "OrbelApplication/Services/ShowFile.h"

#include <gtest/gtest.h>

#include <QUrl>

using namespace Kinemora::Testing;
using Orbel::Application::Services::ShowFile;

namespace {

using ShowFileTest = PrivateSessionBusTest;

TEST_F(ShowFileTest, TheFileManagerShowsTheFileAndAnEmptyPathAsksNothing)
{
    if (!onPrivateSessionBus())
        return;
    FakeFileManager fileManager;
    ASSERT_TRUE(fileManager.registered());
    OpenedFileUrls opened;
    TemporaryFolder folder;
    const QString path = folder.writeFile("Trip.mp4", "movie");

    ShowFile(QString());
    ShowFile(path);
    // Calls reach the service in order: the empty path would have come first.
    ASSERT_TRUE(waitUntil([&] { return !fileManager.shownItems.isEmpty(); }));
    EXPECT_EQ(fileManager.shownItems, QList<QStringList>{{QUrl::fromLocalFile(path).toString()}});
    EXPECT_TRUE(opened.urls.isEmpty());
}

} // namespace
