// Dragging clip markers in the timeline, and the live-drag protocol under it: every move returns to the
// press and applies the whole distance; the release leaves exactly one undo step (none for a click); an
// abort, or a move that throws, returns to the press, switches undo on again and leaves no undo step.
#include "Kinemora/Timeline/Drags/MarkerMouseTracker.h"

#include "Window/PlaybackWindowSupport.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/ObjectClipTrackView.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "TitleClipTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewMarker;
using Orbel::MotionFramework::NewTitleClip;

// The protocol's own operations, open to the checks.
class ProbeTracker : public MarkerMouseTracker {
public:
    using MarkerMouseTracker::MarkerMouseTracker;
    using TimelineMouseTracker::abortTracking;
    using TimelineMouseTracker::applyMove;
    using TimelineMouseTracker::isTracking;
};

class MarkerDragTest : public Kinemora::Testing::PlaybackWindowTest {
protected:
    void SetUp() override
    {
        PlaybackWindowTest::SetUp();
        const auto objects = model->addObjectTrack();
        const auto title = std::make_shared<NewTitleClip>(TitleTest::titleText(), Orbel::geometry::Point(0.5f, 0.5f),
                                                          MediaTime(6), MediaTime(0), MediaTime(0));
        objects->compositedClip()->addClip(title, Orbel::geometry::Rectangle(0, 0, 1, 1), MediaTime(1));
        title->insertObjectAtIndex(early, 0, NewClip::MarkersKey);
        title->insertObjectAtIndex(late, 1, NewClip::MarkersKey);
        timeline = qobject_cast<TimelineView*>(window->timelineView());
        ASSERT_NE(timeline, nullptr);
        timeline->setScale(10);
        trackView =
            std::make_unique<ObjectClipTrackView>(Orbel::geometry::Rectangle(0, 0, 1000, 14), timeline, objects);
        model->removeAllUndoItems();
    }

    // The tracker point of a marker: its hit area is 10 pixels wide and high from the track's bottom.
    QPointF pointOf(float seconds) const { return QPointF(timeline->mapTimeToX(MediaTime(seconds)), 5); }
    std::shared_ptr<ProbeTracker> tracker() const { return std::make_shared<ProbeTracker>(trackView.get()); }
    // Press, moves by each distance (pixels right of the press), release: as the timeline drives a drag.
    void drag(ProbeTracker& marker, const QPointF& from, std::initializer_list<float> moves, unsigned int keys = 0)
    {
        ASSERT_TRUE(marker.mousePressEvent(from, keys));
        marker.mouseMoveEvent(from, keys);
        for (const float dx : moves)
            marker.mouseMoveEvent(from + QPointF(dx, 0), keys);
        marker.mouseReleaseEvent(from + QPointF(moves.size() ? *(moves.end() - 1) : 0.0f, 0), keys);
    }
    float time(const std::shared_ptr<NewMarker>& marker) const { return marker->markerTime().seconds(); }
    // Whether an edit made now is recorded.
    bool undoIsOn()
    {
        model->removeAllUndoItems();
        late->setMarkerTime(late->markerTime() + MediaTime(0.25f));
        const bool recorded = model->canUndo();
        model->undo();
        model->removeAllUndoItems();
        return recorded;
    }

    std::shared_ptr<NewMarker> early = std::make_shared<NewMarker>(MediaTime(0.5f));
    std::shared_ptr<NewMarker> late = std::make_shared<NewMarker>(MediaTime(2));
    TimelineView* timeline = nullptr;
    std::unique_ptr<ObjectClipTrackView> trackView;
};

TEST_F(MarkerDragTest, DraggingThirtyPixelsAtScaleTenMovesTheSelectedMarkersThreeSecondsInOneUndoStep)
{
    shown().setSelectedMarkers({early, late});
    const auto marker = tracker();
    // Each move applies the whole distance from the press, so the steps do not add up.
    drag(*marker, pointOf(1.5f), {10, 20, 30});
    EXPECT_FLOAT_EQ(time(early), 3.5f);
    EXPECT_FLOAT_EQ(time(late), 5.0f);
    EXPECT_FALSE(marker->isTracking());
    ASSERT_TRUE(model->canUndo());
    model->undo();
    EXPECT_FLOAT_EQ(time(early), 0.5f);
    EXPECT_FLOAT_EQ(time(late), 2.0f);
    EXPECT_FALSE(model->canUndo());
    model->redo();
    EXPECT_FLOAT_EQ(time(early), 3.5f);
    EXPECT_FLOAT_EQ(time(late), 5.0f);
}

TEST_F(MarkerDragTest, AMoveBackToThePressLeavesTheLastMoveAndTheReleaseRecordsIt)
{
    shown().setSingleSelectedMarker(early);
    const auto marker = tracker();
    drag(*marker, pointOf(1.5f), {20, 0});
    EXPECT_FLOAT_EQ(time(early), 2.5f);
    ASSERT_TRUE(model->canUndo());
    model->undo();
    EXPECT_FLOAT_EQ(time(early), 0.5f);
}

TEST_F(MarkerDragTest, AClickSelectsTheMarkerAloneWithoutAnUndoStepAndShiftExtends)
{
    shown().setSingleSelectedMarker(late);
    drag(*tracker(), pointOf(1.5f), {}, Qt::ShiftModifier);
    EXPECT_EQ(shown().selectedMarkers().size(), 2u);
    drag(*tracker(), pointOf(1.5f), {});
    EXPECT_EQ(shown().singleSelectedMarker(), early);
    EXPECT_FALSE(model->canUndo());
    EXPECT_FLOAT_EQ(time(early), 0.5f);
    // A press beside every marker is not taken.
    EXPECT_FALSE(tracker()->mousePressEvent(pointOf(1.5f) + QPointF(0, 12), 0));
    EXPECT_FALSE(tracker()->mousePressEvent(pointOf(1.5f) + QPointF(5, 0), 0));
    EXPECT_TRUE(undoIsOn());
}

TEST_F(MarkerDragTest, AnAbortedDragReturnsToThePressWithUndoOnAndNoUndoStep)
{
    shown().setSingleSelectedMarker(early);
    const auto marker = tracker();
    ASSERT_TRUE(marker->mousePressEvent(pointOf(1.5f), 0));
    marker->mouseMoveEvent(pointOf(1.5f) + QPointF(40, 0), 0);
    EXPECT_FLOAT_EQ(time(early), 4.5f);
    marker->abortTracking();
    EXPECT_FLOAT_EQ(time(early), 0.5f);
    EXPECT_FALSE(marker->mouseMoveEvent(pointOf(1.5f) + QPointF(60, 0), 0));
    marker->mouseReleaseEvent(pointOf(1.5f) + QPointF(60, 0), 0);
    marker->abortTracking();
    EXPECT_FLOAT_EQ(time(early), 0.5f);
    EXPECT_FALSE(model->canUndo());
    EXPECT_FALSE(timeline->isInTracking());
    EXPECT_TRUE(undoIsOn());
}

TEST_F(MarkerDragTest, AMoveThatThrowsReturnsToThePressAndSwitchesUndoOnAgain)
{
    shown().setSingleSelectedMarker(early);
    const auto marker = tracker();
    ASSERT_TRUE(marker->mousePressEvent(pointOf(1.5f), 0));
    marker->mouseMoveEvent(pointOf(1.5f) + QPointF(20, 0), 0);
    EXPECT_THROW(marker->applyMove([this] {
        early->setMarkerTime(MediaTime(7));
        late->setMarkerTime(MediaTime(8));
        throw std::runtime_error("the move failed half way");
    }),
                 std::runtime_error);
    EXPECT_FLOAT_EQ(time(early), 0.5f);
    EXPECT_FLOAT_EQ(time(late), 2.0f);
    EXPECT_FALSE(marker->isTracking());
    EXPECT_FALSE(timeline->isInTracking());
    // The release after the failure commits nothing.
    marker->mouseReleaseEvent(pointOf(1.5f) + QPointF(20, 0), 0);
    EXPECT_FALSE(model->canUndo());
    EXPECT_TRUE(undoIsOn());
}

} // namespace
