// The photo and music browsers in a real window on the X display, as a user sees them: the screen's
// pixels are grabbed and kept as PNG files in <build>/test-artifacts/media-browser/. The test runs
// itself again on the X platform when the suite runs offscreen, and is skipped without a display.
#include "Platform/MediaBrowser/Music/MusicBrowserView.h"
#include "Platform/MediaBrowser/Photos/PhotoBrowserView.h"
#include "Platform/MediaBrowser/Photos/PhotoListModel.h"
#include "Platform/MediaBrowser/Photos/ThumbnailLoader.h"

#include "MediaFixtures.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "UserFolders.h"

#include <QImage>
#include <QListView>
#include <QTabWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Kinemora::Platform;
using namespace Kinemora::Testing;

namespace {

const QColor PhotoColours[] = {QColor(220, 40, 40), QColor(40, 170, 60), QColor(40, 80, 220), QColor(230, 190, 30)};

QString keptAs(const QImage& image, const QString& name)
{
    return keptAsArtifact(image, QStringLiteral("media-browser"), name);
}

TEST(MediaBrowserOnScreen, PhotosAndMusicShowInARealWindow)
{
    if (!runsOnXDisplay())
        return;

    TemporaryFolder pictures;
    TemporaryFolder music;
    const QStringList names = {"Beach 01.png", "Harbour at dusk.png", "Market.png", "Old town square.png"};
    for (int index = 0; index < names.size(); ++index) {
        QImage photo(320, 240, QImage::Format_RGB32);
        photo.fill(PhotoColours[index]);
        ASSERT_TRUE(photo.save(pictures.filePath(names[index])));
    }
    music.writeFile(QStringLiteral("Unreadable tune.mp3"), QByteArray(4096, 'x'));
    if (haveFFmpegTool()) {
        const QString error =
            runFFmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-metadata", "artist=The Testers", "-c:a",
                       "libmp3lame", music.filePath(QStringLiteral("Morning song.mp3"))});
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(setUserFolders(pictures.path(), music.path()));

    QTabWidget window;
    auto* photos = new PhotoBrowserView(Qt::Vertical);
    auto* songs = new MusicBrowserView;
    window.addTab(photos, QStringLiteral("Photos"));
    window.addTab(songs, QStringLiteral("Music"));
    window.setWindowTitle(QStringLiteral("Media Browser"));
    window.resize(320, 480);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));

    const auto thumbnailsShown = [&] {
        return photos->model()->rowCount(photos->listView()->rootIndex()) == names.size()
            && photos->model()->thumbnails().pendingCount() == 0;
    };
    ASSERT_TRUE(waitUntil(thumbnailsShown));
    const QImage photoTab = grabbedWindow(window);
    const QString photoFile = keptAs(photoTab, QStringLiteral("photos.png"));
    for (const QColor& colour : PhotoColours)
        EXPECT_TRUE(showsColour(photoTab, colour))
            << "no thumbnail of colour " << colour.name().toStdString() << " in " << photoFile.toStdString();

    window.setCurrentWidget(songs);
    ASSERT_TRUE(waitUntil([&] { return !songs->isReading(); }));
    const QImage musicTab = grabbedWindow(window);
    keptAs(musicTab, QStringLiteral("music.png"));
    EXPECT_NE(musicTab, photoTab);
}

} // namespace
