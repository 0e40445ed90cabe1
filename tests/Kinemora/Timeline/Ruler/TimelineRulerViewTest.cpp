// The window's time ruler: its mapping follows the timeline and its scroll, it scrubs the play time (a
// press on the bare ruler jumps there, a press on the handle keeps its grab offset, moves of 0.01 s or less
// set nothing, the time stays within the movie), and it paints flat for an empty document. Alone over a
// stand-in window, a scrub is one bracket of the window's scrubbing around the play times it sets.
#include "Kinemora/Timeline/Ruler/TimelineRulerView.h"

#include "Window/PlaybackWindowSupport.h"
#include "WindowServicesSupport.h"

#include "Kinemora/Timeline/TimelineView.h"
#include "MotionFramework/Playback/MediaTimeValue.h"
#include "OrbelFoundation/FloatNumberValue.h"

#include <QCoreApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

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

// The ruler alone, over a stand-in for its window: what a scrub asks of the window, in order.
class ScrubbingThroughTheWindowServices : public Kinemora::Testing::SelectionTest {
protected:
    void SetUp() override
    {
        SelectionTest::SetUp();
        photoWithKeyFrames("A", 3);
        photoWithKeyFrames("B", 2);
        addPhotoTrack("(A) 1 (B)");
        services = std::make_unique<Kinemora::Testing::RecordingWindowServices>(model, selection);
        timeline = std::make_unique<TimelineView>(services.get());
        timeline->setScale(100);
        ruler = std::make_unique<TimelineRulerView>(timeline.get());
        ruler->resize(1200, 20);
        ASSERT_GT(ruler->totalDuration().seconds(), 2.0f);
    }

    QPointF at(float seconds) const { return QPointF(qRound(ruler->mapTimeToX(MediaTime(seconds))), 10); }

    std::unique_ptr<Kinemora::Testing::RecordingWindowServices> services;
    std::unique_ptr<TimelineView> timeline;
    std::unique_ptr<TimelineRulerView> ruler;
};

TEST_F(ScrubbingThroughTheWindowServices, AScrubIsOneBracketAroundThePlayTimesItSets)
{
    ASSERT_TRUE(ruler->mousePressEvent(at(1), 0));
    ruler->mouseMoveEvent(at(2), 0);
    // Still within a hundredth of a second: a step with no new time.
    ruler->mouseMoveEvent(at(2), 0);
    ruler->mouseReleaseEvent(at(2), 0);
    // The press takes its first step at once.
    EXPECT_EQ(services->calls,
              QStringList({"beginScrubbing", "setPlayTime 1.00", "continueScrubbing", "setPlayTime 2.00",
                           "continueScrubbing", "continueScrubbing", "endScrubbing"}));
}

TEST_F(ScrubbingThroughTheWindowServices, APressOffTheRulerAsksNothingOfTheWindow)
{
    EXPECT_FALSE(ruler->mousePressEvent(QPointF(at(2).x(), ruler->height() + 3), 0));
    EXPECT_TRUE(services->calls.isEmpty());
}

} // namespace
