// The photo and music browsers in a real window on the X display, as a user sees them: the screen's
// pixels are grabbed and kept as PNG files in <build>/test-artifacts/media-browser/. The test runs
// itself again on the X platform when the suite runs offscreen, and is skipped without a display.
#include "Platform/MediaBrowser/Music/MusicBrowserView.h"
#include "Platform/MediaBrowser/Music/MusicListModel.h"
#include "Platform/MediaBrowser/Photos/PhotoBrowserView.h"
#include "Platform/MediaBrowser/Photos/PhotoListModel.h"
#include "Platform/MediaBrowser/Photos/ThumbnailLoader.h"

#include "MediaFixtures.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "UserFolders.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QListView>
#include <QSemaphore>
#include <QTabWidget>
#include <QThreadPool>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace Kinemora::Platform;
using namespace Kinemora::Testing;

namespace {

// Indexed by photo in the tests below, so a test may not use more photos than there are colours.
// Any two differ by far more than the tolerance of centreOfColour in at least one channel.
const QColor PhotoColours[] = {QColor(220, 40, 40), QColor(40, 170, 60), QColor(40, 80, 220), QColor(230, 190, 30)};

// Returns the name of the kept file, which the failure messages quote so that the picture can be
// looked up.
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
    // Not valid audio, but it gives the music folder a file even where the ffmpeg tool is missing.
    music.writeFile(QStringLiteral("Unreadable tune.mp3"), QByteArray(4096, 'x'));
    if (haveFFmpegTool()) {
        const QString error =
            runFFmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-metadata", "artist=The Testers", "-c:a",
                       "libmp3lame", music.filePath(QStringLiteral("Morning song.mp3"))});
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }
    // A fatal assertion in a helper only leaves the helper, so this macro is needed to stop the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(setUserFolders(pictures.path(), music.path()));

    QTabWidget window;
    // The tab widget takes ownership of the views in addTab. It is declared after the folders, so
    // it and its views are destroyed before the folders are.
    auto* photos = new PhotoBrowserView(Qt::Vertical);
    auto* songs = new MusicBrowserView;
    window.addTab(photos, QStringLiteral("Photos"));
    window.addTab(songs, QStringLiteral("Music"));
    window.setWindowTitle(QStringLiteral("Media Browser"));
    window.resize(320, 480);
    window.show();
    // The handle is null until the native window exists, and only an exposed window has pixels on
    // the screen worth grabbing.
    ASSERT_TRUE(waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));

    // Both conditions are needed: before the folder is listed nothing is pending either, so a
    // pending count of zero alone could end the wait too early.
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
    // Only shows that changing the tab changed the screen; which songs are listed is not checked
    // here.
    EXPECT_NE(musicTab, photoTab);
}

// Holds one thread of a pool until opened, so the decodes queued behind it wait.
class PoolGate {
public:
    explicit PoolGate(QThreadPool& pool)
    {
        // The task holds its own share of the semaphore, so the semaphore lives on even if the
        // gate is destroyed before the pool thread has come back from acquire().
        pool.start([release = m_release] { release->acquire(); });
    }
    // Opens the gate when a failed assertion leaves the test early, so the pool thread is not held
    // for good.
    ~PoolGate() { open(); }
    PoolGate(const PoolGate&) = delete;
    PoolGate& operator=(const PoolGate&) = delete;
    void open()
    {
        // The destructor runs after an explicit open() too; the flag keeps it to a single release.
        if (!m_opened) {
            m_opened = true;
            m_release->release();
        }
    }

private:
    // Starts with no permits, so acquire() blocks until open() releases one.
    const std::shared_ptr<QSemaphore> m_release = std::make_shared<QSemaphore>();
    bool m_opened = false;
};

// Where the colour shows in the image: the centre of its pixels, or (-1, -1).
QPointF centreOfColour(const QImage& image, const QColor& colour)
{
    double x = 0;
    double y = 0;
    int count = 0;
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            const QColor pixel = image.pixelColor(column, row);
            // A tolerance per channel, for pixels that scaling or drawing changed slightly: for
            // (220, 40, 40) a red from 208 to 232 counts. All matching pixels are averaged, so a
            // colour shown in two places would give a point between them.
            if (qAbs(pixel.red() - colour.red()) <= 12 && qAbs(pixel.green() - colour.green()) <= 12
                && qAbs(pixel.blue() - colour.blue()) <= 12) {
                x += column;
                y += row;
                ++count;
            }
        }
    }
    return count ? QPointF(x / count, y / count) : QPointF(-1, -1);
}

// The pixels where what the screen shows differs from a fresh paint of the widget.
int stalePixels(QWidget& window, QWidget& widget, const QImage& screen)
{
    // grab() paints the widget anew instead of reading the screen, so leftovers on the screen are
    // missing from it. Both images are brought to the same format, so that a difference in alpha
    // does not count.
    const QImage fresh = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The screen image begins at the window's corner, so the widget's place in the window is the
    // offset to cut at.
    const QPoint origin = widget.mapTo(&window, QPoint(0, 0));
    const QImage shown = screen.copy(QRect(origin, widget.size())).convertToFormat(QImage::Format_RGB32);
    // Happens where the display is scaled, as the grab is then larger than the widget's logical
    // size. Every pixel counts as stale rather than comparing pixels that do not belong together.
    if (shown.size() != fresh.size())
        return fresh.width() * fresh.height();
    int differing = 0;
    for (int row = 0; row < fresh.height(); ++row) {
        for (int column = 0; column < fresh.width(); ++column) {
            if (shown.pixel(column, row) != fresh.pixel(column, row))
                ++differing;
        }
    }
    return differing;
}

// Photos wider than tall, whose thumbnails are shorter than the square placeholder; in the order of their
// names, numbers by value.
TEST(MediaBrowserOnScreen, PhotoNamesShowOnceInNameOrderWhileThumbnailsLoad)
{
    if (!runsOnXDisplay())
        return;

    TemporaryFolder pictures;
    TemporaryFolder music;
    // Plain character order would put both capital H and the 10 first; the expected order ignores
    // case and takes 2 before 10.
    const QStringList ordered = {"Beach.png", "harbour 2.png", "Harbour 10.png", "Market 1.png"};
    for (int index = 0; index < ordered.size(); ++index) {
        QImage photo(320, 200, QImage::Format_RGB32);
        photo.fill(PhotoColours[index]);
        ASSERT_TRUE(photo.save(pictures.filePath(ordered[index])));
    }
    ASSERT_NO_FATAL_FAILURE(setUserFolders(pictures.path(), music.path()));

    QTabWidget window;
    auto* photos = new PhotoBrowserView(Qt::Vertical);
    window.addTab(photos, QStringLiteral("Photos"));
    window.resize(250, 480);
    ThumbnailLoader& thumbnails = photos->model()->thumbnails();
    QThreadPool& pool = thumbnails.pool();
    // With a single thread, one closed gate holds up every decode queued after it.
    pool.setMaxThreadCount(1);
    // The first two decodes run when the first gate opens; the others wait behind the second gate.
    PoolGate first(pool);
    // Queued by hand so that these two stand between the gates. The wait below expects four
    // decodes pending, not six, so the view's own requests for these photos must not queue them a
    // second time.
    for (int index : {0, 1}) {
        const QString path = pictures.filePath(ordered[index]);
        thumbnails.thumbnail(path, QFileInfo(path).lastModified());
    }
    // Both gates are declared after the window, so on an early return they open before the view is
    // torn down.
    PoolGate second(pool);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    ASSERT_TRUE(waitUntil([&] {
        return photos->model()->rowCount(photos->listView()->rootIndex()) == ordered.size()
            && thumbnails.pendingCount() == ordered.size();
    }));
    // Lets the two decodes through; the thread then stops at the second gate, which keeps the
    // count at two and the half-loaded state steady for the grab.
    first.open();
    ASSERT_TRUE(waitUntil([&] { return thumbnails.pendingCount() == 2; }));
    QWidget& list = *photos->listView()->viewport();
    QImage loading;
    // The count drops before the screen is repainted, so the window is grabbed again until both
    // colours appear. The grab that passed is the one examined below.
    ASSERT_TRUE(waitUntil([&] {
        loading = grabbedWindow(window);
        return showsColour(loading, PhotoColours[0]) && showsColour(loading, PhotoColours[1]);
    }));
    const QString loadingFile = keptAs(loading, QStringLiteral("photos-loading.png"));
    // A thumbnail shorter than its placeholder moves the name below it; had the old place not been
    // repainted, the name would show there twice and differ from the fresh paint.
    EXPECT_EQ(stalePixels(window, list, loading), 0)
        << "the list shows what a fresh paint does not (a name left where it was) in " << loadingFile.toStdString();

    second.open();
    QImage loaded;
    ASSERT_TRUE(waitUntil([&] {
        loaded = grabbedWindow(window);
        return thumbnails.pendingCount() == 0 && showsColour(loaded, PhotoColours[3]);
    }));
    const QString loadedFile = keptAs(loaded, QStringLiteral("photos-loaded.png"));
    EXPECT_EQ(stalePixels(window, list, loaded), 0) << loadedFile.toStdString();
    // Read as a user reads the panel, row by row, left to right.
    for (int index = 1; index < ordered.size(); ++index) {
        const QPointF before = centreOfColour(loaded, PhotoColours[index - 1]);
        const QPointF after = centreOfColour(loaded, PhotoColours[index]);
        // Centres less than 10 pixels apart in height count as one row: (60, 50) and (180, 52) are
        // compared by x, (60, 50) and (60, 170) by y. A later photo that is not shown has its
        // centre at (-1, -1), which no photo comes before, so the check fails.
        const bool sameRow = qAbs(before.y() - after.y()) < 10;
        EXPECT_TRUE(sameRow ? before.x() < after.x() : before.y() < after.y())
            << ordered[index - 1].toStdString() << " does not come before " << ordered[index].toStdString() << " in "
            << loadedFile.toStdString();
    }
}

TEST(MediaBrowserOnScreen, MusicTabOffersItsFolderChoice)
{
    if (!runsOnXDisplay())
        return;

    TemporaryFolder pictures;
    TemporaryFolder music;
    TemporaryFolder chosen;
    // The music folder stays empty, so a single row can only come from the chosen folder.
    chosen.writeFile(QStringLiteral("Chosen tune.mp3"), QByteArray(4096, 'x'));
    ASSERT_NO_FATAL_FAILURE(setUserFolders(pictures.path(), music.path()));

    QTabWidget window;
    auto* songs = new MusicBrowserView;
    window.addTab(new PhotoBrowserView(Qt::Vertical), QStringLiteral("Photos"));
    window.addTab(songs, QStringLiteral("Music"));
    window.resize(250, 300);
    window.setCurrentWidget(songs);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    songs->chooseFolder(chosen.path());
    // The row count is needed as well, since a list that is not reading may still be the empty one
    // of the music folder.
    ASSERT_TRUE(waitUntil([&] { return !songs->isReading() && songs->model()->rowCount() == 1; }));
    QComboBox* menu = songs->sourceMenu();
    ASSERT_TRUE(menu->isVisible());
    keptAs(grabbedWindow(window), QStringLiteral("music-folder.png"));
    EXPECT_EQ(menu->currentText(), QDir(chosen.path()).dirName());
    EXPECT_EQ(menu->itemText(menu->count() - 1), QStringLiteral("Choose Folder..."));
    menu->showPopup();
    QImage shown;
    // The popup is a window of its own, so the whole screen is grabbed instead of the tab window.
    // Visibility is tested first because the popup may have no window handle until it is shown.
    ASSERT_TRUE(waitUntil([&] {
        shown = grabbedScreen();
        return menu->view()->isVisible() && menu->view()->window()->windowHandle()->isExposed();
    }));
    // The popup can reach beyond the window's edge, so the kept picture covers the area of both.
    const QRect popup = screenArea(*menu->view());
    keptAs(shown.copy(screenArea(window).united(popup)), QStringLiteral("music-folder-menu.png"));
    // A popup left blank would show one colour, or two with a border; drawn text adds more.
    EXPECT_GT(coloursIn(shown, popup), 2);
    menu->hidePopup();
}

} // namespace
