// The window's time ruler: its mapping follows the timeline and its scroll, it scrubs the play time (a
// press on the bare ruler jumps there, a press on the handle keeps its grab offset, moves of 0.01 s or less
// set nothing, the time stays within the movie), and it paints flat for an empty document.
#include "Kinemora/Timeline/Ruler/TimelineRulerView.h"

#include "Window/PlaybackWindowSupport.h"

#include "Kinemora/Timeline/TimelineView.h"
#include "MotionFramework/Playback/MediaTimeValue.h"
#include "OrbelFoundation/FloatNumberValue.h"

#include <QCoreApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Orbel::MotionFramework::MediaTime;

class TimelineRulerTest : public Kinemora::Testing::PlaybackWindowTest {
protected:
    void SetUp() override
    {
        PlaybackWindowTest::SetUp();
        window->resize(1200, 800);
        QCoreApplication::processEvents();
        ruler = qobject_cast<TimelineRulerView*>(window->timelineRuler());
        ASSERT_NE(ruler, nullptr);
        duration = ruler->totalDuration().seconds();
        ASSERT_GT(duration, 2.0f);
        // Counts every change of the play time.
        changes = window->player()->playTimeValue()->valueChanged.connect(
            [this](const std::shared_ptr<Orbel::MotionFramework::MediaTimeValue>&) { ++playTimeChanges; });
    }

    float xOf(float seconds) const { return ruler->mapTimeToX(MediaTime(seconds)); }
    float play() const { return window->playTime(); }
    bool press(float x) { return ruler->mousePressEvent(QPointF(qRound(x), 10), 0); }
    void move(float x) { ruler->mouseMoveEvent(QPointF(qRound(x), 10), 0); }
    void release(float x) { ruler->mouseReleaseEvent(QPointF(qRound(x), 10), 0); }
    // One pixel of the ruler in seconds.
    float pixel() const { return 1.0f / window->findChild<TimelineView*>()->scale(); }

    TimelineRulerView* ruler = nullptr;
    float duration = 0;
    int playTimeChanges = 0;
    boost::signals2::scoped_connection changes;
};

TEST_F(TimelineRulerTest, TheRulerMapsTimeAsTheTimelineDoesBesideTheTrackRulerAndScrolled)
{
    auto* timeline = qobject_cast<TimelineView*>(window->timelineView());
    ASSERT_NE(timeline, nullptr);
    QScrollBar* bar = window->timelineScrollArea()->horizontalScrollBar();
    const float column = float(window->trackRuler()->width()) + 1;
    for (const int scroll : {0, bar->maximum() / 2}) {
        bar->setValue(scroll);
        EXPECT_FLOAT_EQ(xOf(1.5f), column + timeline->mapTimeToX(MediaTime(1.5f)) - float(bar->value()));
        EXPECT_NEAR(ruler->mapXToTime(xOf(1.5f)).seconds(), 1.5f, 1e-4f);
    }
}

TEST_F(TimelineRulerTest, APressOnTheBareRulerJumpsThePlayTimeThereAndDragsFromThere)
{
    // The whole movie in view.
    window->timelineZoomValue()->setValue(0);
    window->setPlayTime(0.5f);
    const float target = duration / 2;
    ASSERT_GT(xOf(target) - xOf(0.5f), 20.0f);
    ASSERT_TRUE(press(xOf(target)));
    EXPECT_NEAR(play(), target, pixel());
    move(xOf(target + 0.5f));
    EXPECT_NEAR(play(), target + 0.5f, pixel());
    release(xOf(target + 0.5f));
}

TEST_F(TimelineRulerTest, APressOnTheHandleKeepsThePlayTimeAndItsGrabOffset)
{
    for (const float offset : {0.0f, 3.0f, -3.0f}) {
        window->setPlayTime(1.0f);
        const int before = playTimeChanges;
        ASSERT_TRUE(press(xOf(1.0f) + offset)) << offset;
        EXPECT_EQ(play(), 1.0f) << offset;
        EXPECT_EQ(playTimeChanges, before) << offset;
        move(xOf(2.0f) + offset);
        EXPECT_NEAR(play(), 2.0f, pixel()) << offset;
        release(xOf(2.0f) + offset);
    }
}

TEST_F(TimelineRulerTest, MovesOfAHundredthOfASecondOrLessSetNothing)
{
    ASSERT_LT(pixel(), 0.01f) << "the timeline must show more than 100 pixels a second";
    window->setPlayTime(0);
    ASSERT_GT(xOf(0.5f) - xOf(0), 20.0f);
    ASSERT_TRUE(press(xOf(0.5f)));
    const float pressed = play();
    const int before = playTimeChanges;
    // Pixels within a hundredth of a second of the press leave the play time.
    const int near = int(0.01f / pixel());
    ASSERT_GE(near, 1);
    move(xOf(pressed) + float(near));
    EXPECT_EQ(play(), pressed);
    EXPECT_EQ(playTimeChanges, before);
    move(xOf(pressed) + float(near) + 2);
    EXPECT_GT(play(), pressed + 0.01f);
    EXPECT_EQ(playTimeChanges, before + 1);
    release(0);
}

TEST_F(TimelineRulerTest, ScrubbingStaysWithinTheMovie)
{
    window->timelineZoomValue()->setValue(0);
    window->setPlayTime(1);
    ASSERT_TRUE(press(xOf(1)));
    move(-500);
    EXPECT_EQ(play(), 0.0f);
    move(float(ruler->width()) + 500);
    EXPECT_EQ(play(), duration);
    release(0);
    // A press past the ruler's right end jumps to the end.
    window->setPlayTime(0);
    ASSERT_TRUE(ruler->mousePressEvent(QPointF(ruler->width() - 1, 5), 0));
    EXPECT_LE(play(), duration);
    ruler->mouseReleaseEvent(QPointF(ruler->width() - 1, 5), 0);
}

TEST_F(TimelineRulerTest, APressAboveTheRulerAndOffTheHandleIsNotTaken)
{
    window->setPlayTime(1);
    EXPECT_FALSE(ruler->mousePressEvent(QPointF(xOf(2), ruler->height() + 3), 0));
    EXPECT_FALSE(ruler->mousePressEvent(QPointF(-3, 5), 0));
    EXPECT_EQ(play(), 1.0f);
}

TEST_F(TimelineRulerTest, AnEmptyDocumentPaintsTheRulerFlat)
{
    const QImage filled = ruler->grab().toImage();
    EXPECT_NE(filled.pixelColor(ruler->width() - 3, 2), QColor(229, 229, 229));
    DocumentModel::TrackSet all;
    for (const auto& each : model->allTracks())
        all.insert(each);
    model->removeTracks(all);
    window->documentModelChanged();
    const QImage empty = ruler->grab().toImage();
    for (int x = 0; x < empty.width(); x += 7) {
        for (int y = 0; y < empty.height(); y += 4)
            ASSERT_EQ(empty.pixelColor(x, y), QColor(229, 229, 229)) << x << ", " << y;
    }
}

} // namespace
