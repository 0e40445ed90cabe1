// Clips dragged in time and across tracks of their kind: the pointer's track decides where the clicked
// clip's track goes, clips of the other dragged tracks follow by as many tracks, and nothing leaves the
// tracks of its kind; edges snap to the first snap time in reach; a move that fails, or a drag whose
// release a popup took, leaves every clip in its own track at its own start, with undo on.
#include "AudioTimelineSupport.h"

#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/ObjectTrack/DragObjectClipsMouseTracker.h"

#include "MotionFramework/Composition/ClipCompositor.h"

#include <QEvent>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

class ClipDragAcrossTracksTest : public AudioTimelineTest {
protected:
    Selection& chosen() { return *window->selection(); }
    std::shared_ptr<Orbel::MotionFramework::NewClipContainer>
    trackOf(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip) const
    {
        return clip->clipContainer();
    }
    // A title drag driven as the timeline drives its trackers.
    void dragTitle(const boost::shared_ptr<ObjectDocumentTrack>& track, const QPointF& from, const QPointF& to)
    {
        DragObjectClipsMouseTracker titles(typedViewOf<ObjectClipTrackView>(track));
        ASSERT_TRUE(titles.mousePressEvent(from, 0));
        titles.mouseMoveEvent(from, 0);
        for (int step = 1; step <= 4; ++step)
            titles.mouseMoveEvent(from + (to - from) * (step / 4.0), 0);
        titles.mouseReleaseEvent(to, 0);
    }
};

TEST_F(ClipDragAcrossTracksTest, TitlesMoveDownOneObjectTrackOnlyWhereThereIsOne)
{
    for (const int objectTracks : {3, 2}) {
        SCOPED_TRACE(objectTracks);
        showAudioWindow();
        std::vector<boost::shared_ptr<ObjectDocumentTrack>> objects;
        for (int index = 0; index < objectTracks; ++index)
            objects.push_back(model->addObjectTrack());
        const auto first = putTitle(objects[0], 2, 3);
        const auto second = putTitle(objects[1], 6, 3);
        layOut();
        chosen().setSingleSelectedObjectClip(first);
        chosen().adjustSelectionUsingObjectClip(second, true, false);
        // The object tracks in the document's order, as the timeline stacks them.
        const auto ordered = model->allObjectTracks();
        ASSERT_EQ(ordered.size(), std::size_t(objectTracks));
        const auto firstTrack = trackOf(first);
        const auto secondTrack = trackOf(second);
        const bool firstIsUpper = ordered[0]->compositedClip() == firstTrack;
        const auto upperTitle = firstIsUpper ? first : second;
        const auto lowerTitle = firstIsUpper ? second : first;
        // From the upper title's track onto the next one down, 2 s later.
        dragTitle(ordered[0], at(ordered[0], clipStart(upperTitle) + 1), at(ordered[1], clipStart(upperTitle) + 3));
        if (objectTracks == 3) {
            EXPECT_EQ(trackOf(upperTitle), ordered[1]->compositedClip());
            EXPECT_EQ(trackOf(lowerTitle), ordered[2]->compositedClip());
        } else {
            EXPECT_EQ(trackOf(upperTitle), ordered[0]->compositedClip());
            EXPECT_EQ(trackOf(lowerTitle), ordered[1]->compositedClip());
        }
        EXPECT_NEAR(clipStart(first), 4, 1e-3f);
        EXPECT_NEAR(clipStart(second), 8, 1e-3f);
        // One undo step puts both back.
        model->undo();
        EXPECT_EQ(trackOf(first), firstTrack);
        EXPECT_EQ(trackOf(second), secondTrack);
        EXPECT_NEAR(clipStart(first), 2, 1e-3f);
        closeWindow();
    }
}

TEST_F(ClipDragAcrossTracksTest, ThePointersTrackOrTheNearestEndOfTheStackIsTheTarget)
{
    showAudioWindow();
    model->addAudioTrack();
    model->addAudioTrack();
    layOut();
    const auto tracks = model->allAudioTracks();
    ASSERT_EQ(tracks.size(), 2u);
    const auto top =
        viewOf(tracks[0])->frame().origin.y() > viewOf(tracks[1])->frame().origin.y() ? tracks[0] : tracks[1];
    const auto bottom = top == tracks[0] ? tracks[1] : tracks[0];
    const auto views = timeline->trackViews();
    const float topOfStack = views.front()->frame().origin.y() + views.front()->frame().size.height;
    const float bottomOfStack = views.back()->frame().origin.y();
    struct Case {
        const char* what;
        bool fromTop;
        // The release point's y; NaN: the middle of the other audio track.
        float y;
        bool endsOnTop;
    };
    const float gap =
        viewOf(views[1]->track())->frame().origin.y() + viewOf(views[1]->track())->frame().size.height + 0.5f;
    const Case cases[] = {
        {"onto the other audio track", true, -1, false},
        {"back up", false, -1, true},
        {"below the bottom track: the bottom track", true, bottomOfStack - 5, false},
        {"into a gap between tracks: the bottom track", true, gap, false},
        {"above the top track: the top track", false, topOfStack + 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto from = c.fromTop ? top : bottom;
        const auto clip = putPlaceholder(from, 5, 4);
        layOut();
        const QPointF press = at(from, 6);
        const QPointF release(at(from, 8).x(), c.y >= 0 ? c.y : at(c.fromTop ? bottom : top, 8).y());
        drag(press, release);
        EXPECT_EQ(trackOf(clip), (c.endsOnTop ? top : bottom)->compositedClip());
        EXPECT_NEAR(clipStart(clip), 7, 1e-3f);
        std::dynamic_pointer_cast<Orbel::MotionFramework::NewCompositedClip>(trackOf(clip))->removeClip(clip);
    }
}

TEST_F(ClipDragAcrossTracksTest, EdgesSnapToTheFirstSnapTimeInReach)
{
    struct Case {
        const char* what;
        bool snapping;
        bool group;
        // b's in point; b is heard from here to 9 s of its 10 s.
        float inPoint;
        // Where b's start is let go, in seconds.
        float to;
        float expected;
    };
    // a from 0 to 10 s and d from 10.5 to 12 s on the upper track; b from 20 s on the lower; e from 35 s.
    const Case cases[] = {
        {"a move of less than a pixel changes nothing", true, false, 0, 20.05f, 20},
        {"the start 4 px after a's end", true, false, 0, 10.4f, 10},
        {"a's end comes before d's start in the list, though d is nearer", true, false, 0, 10.3f, 10},
        {"snapping off", false, false, 0, 10.4f, 10.4f},
        {"one clip snaps by its in point", true, false, 1, 9.3f, 9},
        {"a group does not", true, true, 1, 9.3f, 9.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showAudioWindow();
        const auto upperTrack = model->addAudioTrack();
        const auto lowerTrack = model->addAudioTrack();
        const auto a = putPlaceholder(upperTrack, 0, 10);
        putPlaceholder(upperTrack, 10.5f, 1.5f);
        const auto b = putPlaceholder(lowerTrack, 20, 10);
        const auto e = putPlaceholder(lowerTrack, 35, 2);
        b->setAudioTiming(MediaTime(c.inPoint), MediaTime(9), MediaTime(0), MediaTime(0));
        layOut();
        Preferences::instance()->setSnapToGrid(c.snapping);
        chosen().setSingleSelectedAudioClip(b);
        if (c.group)
            chosen().adjustSelectionUsingAudioClip(e, false, true);
        // Pressed in b's middle, so the pointer itself meets no snap time.
        drag(at(lowerTrack, 25), at(lowerTrack, 25 + c.to - 20));
        EXPECT_NEAR(clipStart(b), c.expected, 1e-3f);
        EXPECT_NEAR(clipStart(a), 0, 1e-3f);
        closeWindow();
    }
}

TEST_F(ClipDragAcrossTracksTest, AMoveThatFailsLeavesEveryClipInItsOwnTrackWithUndoOn)
{
    showAudioWindow(true);
    const auto upperTrack = model->addAudioTrack();
    const auto lowerTrack = model->addAudioTrack();
    const auto a = putPlaceholder(upperTrack, 0, 4);
    const auto b = putPlaceholder(upperTrack, 6, 4);
    const auto c = putPlaceholder(lowerTrack, 20, 4);
    layOut();
    const auto upperClips = upperTrack->compositedClip()->clipCompositors();
    chosen().setSingleSelectedAudioClip(a);
    chosen().adjustSelectionUsingAudioClip(b, true, false);
    press(at(upperTrack, 2));
    throwingWindow->armed = true;
    EXPECT_THROW(timeline->mouseMoveEvent(at(lowerTrack, 5), 0), std::runtime_error);
    EXPECT_FALSE(throwingWindow->armed);
    EXPECT_EQ(upperTrack->compositedClip()->clipCompositors(), upperClips);
    EXPECT_EQ(trackOf(c), lowerTrack->compositedClip());
    EXPECT_NEAR(clipStart(a), 0, 1e-4f);
    EXPECT_NEAR(clipStart(b), 6, 1e-4f);
    EXPECT_FALSE(timeline->isInTracking());
    // The release after the failure commits nothing.
    timeline->mouseReleaseEvent(at(lowerTrack, 5), 0);
    EXPECT_EQ(upperTrack->compositedClip()->clipCompositors(), upperClips);
    EXPECT_FALSE(model->canUndo());
    EXPECT_TRUE(undoIsOn());
}

// A popup or a modal dialog took the release: the timeline loses the mouse with no button down, and the
// drag goes back to its press state instead of committing where the pointer last was.
TEST_F(ClipDragAcrossTracksTest, ADragWhoseReleaseIsLostGoesBackToThePressStateWithoutAnUndoStep)
{
    const struct {
        const char* what;
        bool handle;
    } cases[] = {{"two clips onto the other track", false}, {"the fade-in handle of one clip", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        showAudioWindow();
        const auto upperTrack = model->addAudioTrack();
        const auto lowerTrack = model->addAudioTrack();
        const auto a = putPlaceholder(upperTrack, 0, 4);
        const auto b = putPlaceholder(upperTrack, 6, 4);
        const auto d = putPlaceholder(lowerTrack, 20, 4);
        b->setAudioTiming(MediaTime(0), MediaTime(4), MediaTime(1), MediaTime(0));
        layOut();
        const auto upperClips = upperTrack->compositedClip()->clipCompositors();
        const auto lowerClips = lowerTrack->compositedClip()->clipCompositors();
        chosen().setSingleSelectedAudioClip(b);
        if (!c.handle)
            chosen().adjustSelectionUsingAudioClip(a, true, false);
        model->removeAllUndoItems();
        const auto bounds = viewOf(upperTrack)->contentBounds();
        const QPointF from = c.handle
            ? QPointF(timeline->mapTimeToX(MediaTime(7)), bounds.origin.y() + bounds.size.height - 3)
            : at(upperTrack, 8);
        const QPointF to = c.handle ? from + QPointF(20, 0) : at(lowerTrack, 11);
        press(from);
        for (int step = 1; step <= 4; ++step)
            timeline->mouseMoveEvent(from + (to - from) * (step / 4.0), 0);
        // The drag did change the document before its release was lost.
        if (c.handle) {
            ASSERT_NEAR(b->fadeInTime().seconds(), 3, 1e-4f);
        } else {
            ASSERT_EQ(trackOf(b), lowerTrack->compositedClip());
        }
        ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
        QEvent ungrab(QEvent::UngrabMouse);
        QApplication::sendEvent(timeline, &ungrab);
        EXPECT_EQ(upperTrack->compositedClip()->clipCompositors(), upperClips);
        EXPECT_EQ(lowerTrack->compositedClip()->clipCompositors(), lowerClips);
        EXPECT_NEAR(clipStart(a), 0, 1e-4f);
        EXPECT_NEAR(clipStart(b), 6, 1e-4f);
        EXPECT_NEAR(clipStart(d), 20, 1e-4f);
        EXPECT_NEAR(b->fadeInTime().seconds(), 1, 1e-4f);
        EXPECT_FALSE(timeline->isInTracking());
        EXPECT_FALSE(model->canUndo());
        EXPECT_TRUE(undoIsOn());
        // The release, should it still come, commits nothing.
        timeline->mouseReleaseEvent(to, 0);
        EXPECT_EQ(trackOf(b), upperTrack->compositedClip());
        EXPECT_FALSE(model->canUndo());
        closeWindow();
    }
}

} // namespace
