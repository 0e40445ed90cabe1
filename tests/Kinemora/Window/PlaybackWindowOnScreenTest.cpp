// A document window with two photos on the X display: the preview shows the movie above the transport
// bar, which shows play, and pause as soon as the movie plays, from the player's own announcement. The
// screen's pixels are kept in <build>/test-artifacts/document-window/.
#include "Kinemora/Preview/MediaPlayerControllerView.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "PlaybackWindowSupport.h"
#include "PreviewTestSupport.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "WindowTestSupport.h"

#include <QImage>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

class PlaybackWindowOnScreen : public ApplicationTest::WindowTest {
protected:
    // The grey of the screen at the middle of the play/pause button.
    int middleGrey(const QImage& shown, DocumentWindow& window)
    {
        MediaPlayerControllerView* bar = window.transportBar();
        const QPoint middle = bar->mapTo(&window, QPoint((bar->width() - 1) / 2, bar->height() - 10));
        return qGray(shown.pixel(middle));
    }
};

TEST_F(PlaybackWindowOnScreen, ThePreviewShowsTheMovieAboveTheTransportBarThatFollowsThePlayer)
{
    if (!runsOnXWithSoftwareGL())
        return;
    const TemporaryFolder folder;
    auto* window = new DocumentWindow(documentWithPhotos(folder, 2));
    window->resize(1280, 800);
    window->show();
    window->cleanDocument();
    window->player()->setClock(std::make_shared<StillClock>());
    window->setPlayTime(2.0f);
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));

    // The photos fill the middle of the preview with many colours, once the frame has been drawn (a
    // loaded machine may show the window before its first frame).
    PreviewView* preview = window->preview();
    const QRect previewArea(preview->mapTo(window, QPoint(0, 0)), preview->size());
    const QRect middle =
        QRect(QPoint(0, 0), previewArea.size() / 4)
            .translated(previewArea.center() - QPoint(previewArea.width() / 8, previewArea.height() / 8));
    QImage stopped;
    waitUntil([&] {
        stopped = grabbedWindow(*window);
        return coloursIn(stopped, middle) > 50;
    });
    const QString file =
        keptAsArtifact(stopped, QStringLiteral("document-window"), QStringLiteral("preview-and-transport-bar.png"));
    EXPECT_GT(coloursIn(stopped, middle), 50) << file.toStdString();

    MediaPlayerControllerView* bar = window->transportBar();
    const QRect barArea(bar->mapTo(window, QPoint(0, 0)), bar->size());
    EXPECT_EQ(barArea.top(), previewArea.bottom() + 1);
    EXPECT_GT(coloursIn(stopped, barArea), 8) << file.toStdString();
    EXPECT_LT(middleGrey(stopped, *window), 150) << file.toStdString();

    window->playPreviewPressed();
    ASSERT_TRUE(window->isPlaying());
    QImage playing;
    waitUntil([&] {
        playing = grabbedWindow(*window);
        return middleGrey(playing, *window) > 180;
    });
    const QString playingFile = keptAsArtifact(playing, QStringLiteral("document-window"),
                                               QStringLiteral("preview-and-transport-bar-playing.png"));
    EXPECT_GT(middleGrey(playing, *window), 180) << playingFile.toStdString();
    window->playPreviewPressed();
}

} // namespace
