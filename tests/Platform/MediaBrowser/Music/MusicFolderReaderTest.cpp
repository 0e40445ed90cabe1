/*
 * Destroys music browser views right after they are built, while their folder may still be being
 * read, and then checks that a further view can finish reading.
 */
#include "Platform/MediaBrowser/Music/MusicBrowserView.h"

#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "UserFolders.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace Kinemora::Platform;
using namespace Kinemora::Testing;

namespace {

TEST(MusicFolderReader, GoesWhileItsFolderIsRead)
{
    TemporaryFolder pictures;
    TemporaryFolder music;
    for (int index = 0; index < 30; ++index)
        music.writeFile(QStringLiteral("a/b/track%1.mp3").arg(index), QByteArray(512, char(index)));
    ASSERT_NO_FATAL_FAILURE(setUserFolders(pictures.path(), music.path()));
    for (int round = 0; round < 3; ++round) {
        auto view = std::make_unique<MusicBrowserView>();
        // There is no wait before this, so the view goes with its reading possibly unfinished.
        view.reset();
    }
    MusicBrowserView view;
    ASSERT_TRUE(waitUntil([&] { return !view.isReading(); }));
    // Delivers what is still queued, so a late event for a destroyed view would show up within
    // this test.
    QCoreApplication::processEvents();
}

} // namespace
