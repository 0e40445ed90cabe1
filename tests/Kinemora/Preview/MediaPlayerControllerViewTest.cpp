// The transport bar: which button a point hits, the gestures that reach the window, and the middle glyph
// that follows the player.
#include "Kinemora/Preview/MediaPlayerControllerView.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Playback/MediaTimeValue.h"
#include "Window/PlaybackWindowSupport.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Kinemora::Testing::PlaybackWindowTest;

TEST(MediaPlayerControllerView, APointHitsTheButtonStrictlyBetweenItsDividers)
{
    // 640 wide: the middle is 319, the buttons span 259-299, 299-339 and 339-379.
    MediaPlayerControllerView bar(nullptr);
    bar.resize(640, 20);
    const std::pair<int, int> cases[] = {{0, 0},   {259, 0}, {260, 1}, {298, 1}, {299, 0}, {300, 2}, {319, 2},
                                         {338, 2}, {339, 0}, {340, 3}, {378, 3}, {379, 0}, {639, 0}};
    for (const auto& [x, button] : cases)
        EXPECT_EQ(bar.hitTest(QPoint(x, 7)), button) << "x " << x;
    // The middle is rounded down: 639 wide is also 319.
    bar.resize(639, 20);
    EXPECT_EQ(bar.hitTest(QPoint(299, 0)), 0);
    EXPECT_EQ(bar.hitTest(QPoint(300, 0)), 2);
}

class TransportBarInWindow : public PlaybackWindowTest {
protected:
    MediaPlayerControllerView* bar() { return window->transportBar(); }
    int middle() { return (bar()->width() - 1) / 2; }
    QPoint at(int offset) { return QPoint(middle() + offset, 10); }
    // A move with the button held, which is the only kind the bar receives.
    void dragTo(int offset)
    {
        QMouseEvent move(QEvent::MouseMove, at(offset), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar(), &move);
    }
    float playTime() { return window->player()->playTimeValue()->value().seconds(); }

    // Whether the middle of the play/pause button is dark: the play triangle covers it, the two pause bars
    // leave it free.
    bool middleIsDark()
    {
        const QImage image = bar()->grab().toImage();
        return qGray(image.pixel(middle(), bar()->height() - 10)) < 150;
    }
};

TEST_F(TransportBarInWindow, AReleaseOverThePressedButtonRunsItsOperationOnce)
{
    window->setPlayTime(1.5f);
    // Pressed on play, slid onto the end button and released there: nothing happens, nothing stays lit.
    QTest::mousePress(bar(), Qt::LeftButton, {}, at(0));
    EXPECT_EQ(bar()->highlightedButton(), 2);
    dragTo(40);
    EXPECT_EQ(bar()->highlightedButton(), 0);
    QTest::mouseRelease(bar(), Qt::LeftButton, {}, at(40));
    EXPECT_FALSE(window->isPlaying());
    EXPECT_FLOAT_EQ(playTime(), 1.5f);
    EXPECT_EQ(bar()->highlightedButton(), 0);
    EXPECT_EQ(bar()->pressedButton(), 0);

    // Pressed outside the buttons: nothing lights up and nothing runs.
    QTest::mousePress(bar(), Qt::LeftButton, {}, at(-80));
    EXPECT_EQ(bar()->highlightedButton(), 0);
    QTest::mouseRelease(bar(), Qt::LeftButton, {}, at(-80));
    EXPECT_FLOAT_EQ(playTime(), 1.5f);

    // Slid away and back: the light comes back and the release plays.
    QTest::mousePress(bar(), Qt::LeftButton, {}, at(0));
    dragTo(-40);
    EXPECT_EQ(bar()->highlightedButton(), 0);
    dragTo(5);
    EXPECT_EQ(bar()->highlightedButton(), 2);
    QTest::mouseRelease(bar(), Qt::LeftButton, {}, at(5));
    EXPECT_TRUE(window->isPlaying());
    window->player()->stopPlayingOnlyPaused(false);
}

TEST_F(TransportBarInWindow, TheEndsSetTheStartAndTheMovieLengthAndStopPlayback)
{
    const float length = model->motionModel()->totalExportDuration().seconds();
    ASSERT_GT(length, 1.0f);
    int ended = 0;
    const boost::signals2::scoped_connection endings = window->player()->playbackEndedSignal.connect(
        [&](const std::shared_ptr<Orbel::MotionFramework::Player>&, bool) { ++ended; });
    window->setViewTab(1);
    QTest::mouseClick(bar(), Qt::LeftButton, {}, at(40));
    EXPECT_FLOAT_EQ(playTime(), length);
    EXPECT_EQ(window->viewTab(), 2);

    window->playPreviewPressed();
    ASSERT_TRUE(window->isPlaying());
    QTest::mouseClick(bar(), Qt::LeftButton, {}, at(-40));
    EXPECT_FALSE(window->isPlaying());
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(playTime(), 0.0f);
}

TEST_F(TransportBarInWindow, TheMiddleGlyphFollowsThePlayer)
{
    EXPECT_TRUE(middleIsDark()) << "play";
    window->playPreviewPressed();
    ASSERT_TRUE(window->isPlaying());
    EXPECT_FALSE(middleIsDark()) << "pause";
    // A pause only keeps the frame; the glyph is play again.
    window->player()->stopPlayingOnlyPaused(true);
    EXPECT_TRUE(middleIsDark()) << "paused";
    window->playPreviewPressed();
    EXPECT_FALSE(middleIsDark());
    window->playPreviewPressed();
    EXPECT_FALSE(window->isPlaying());
    EXPECT_TRUE(middleIsDark()) << "stopped";

    // Without a player the bar shows play.
    MediaPlayerControllerView alone(nullptr);
    alone.resize(200, 20);
    const QImage image = alone.grab().toImage();
    EXPECT_LT(qGray(image.pixel(99, 10)), 150);
}

} // namespace
