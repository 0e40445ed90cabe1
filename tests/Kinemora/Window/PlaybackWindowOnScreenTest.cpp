// A document window with photos on the X display: the transport bar under the centre shows play, and pause
// as soon as the movie plays, from the player's own announcement. The screen's pixels are kept in
// <build>/test-artifacts/document-window/.
#include "Kinemora/Preview/MediaPlayerControllerView.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "PlaybackWindowSupport.h"
#include "Support/ScreenCapture.h"
#include "Support/WaitUntil.h"

#include <QImage>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

class PlaybackWindowOnScreen : public PlaybackWindowTest {
protected:
    // The grey of the screen at the middle of the play/pause button.
    int middleGrey(const QImage& shown)
    {
        MediaPlayerControllerView* bar = window->transportBar();
        const QPoint middle = bar->mapTo(window, QPoint((bar->width() - 1) / 2, bar->height() - 10));
        return qGray(shown.pixel(middle));
    }
};

TEST_F(PlaybackWindowOnScreen, TheTransportBarShowsPauseWhileTheMoviePlays)
{
    if (!runsOnXDisplay())
        return;
    window->resize(1280, 800);
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    const QImage stopped = grabbedWindow(*window);
    const QString file =
        keptAsArtifact(stopped, QStringLiteral("document-window"), QStringLiteral("transport-bar.png"));
    MediaPlayerControllerView* bar = window->transportBar();
    const QRect barArea(bar->mapTo(window, QPoint(0, 0)), bar->size());
    EXPECT_EQ(bar->height(), 20);
    EXPECT_EQ(barArea.bottom(), window->centralWidget()->geometry().bottom()) << file.toStdString();
    EXPECT_GT(coloursIn(stopped, barArea), 8) << file.toStdString();
    EXPECT_LT(middleGrey(stopped), 150) << file.toStdString();

    window->playPreviewPressed();
    ASSERT_TRUE(window->isPlaying());
    const QImage playing = grabbedWindow(*window);
    const QString playingFile =
        keptAsArtifact(playing, QStringLiteral("document-window"), QStringLiteral("transport-bar-playing.png"));
    EXPECT_GT(middleGrey(playing), 180) << playingFile.toStdString();
    window->playPreviewPressed();
}

} // namespace
