// The mouse on a title track: a press on a clip's edge retimes it (the other edge stays, never under 1 s,
// snapping to other clips' edges while snapping is on, the upper layer at a shared edge), a press inside
// a clip drags it, and a click selects it; each drag is one undo step.
#include "Timeline/AudioTrack/AudioTimelineSupport.h"

#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/ObjectTrack/StretchObjectClipsMouseTracker.h"

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

using TitlePtr = std::shared_ptr<Orbel::MotionFramework::NewTitleClip>;

class ObjectTrackMouseTest : public AudioTimelineTest {
protected:
    void SetUp() override
    {
        AudioTimelineTest::SetUp();
        showAudioWindow();
        titles = model->addObjectTrack();
        others = model->addObjectTrack();
        title = putTitle(titles, 10, 10);
        // Its edges are snap times for the title's.
        putTitle(others, 30, 5);
        layOut();
    }

    float clipEnd(const TitlePtr& clip) const { return clip->clipContainer()->endTimeForClip(clip).seconds(); }
    bool selected(const TitlePtr& clip) { return window->selection()->selectionContainsObjectClip(clip); }

    boost::shared_ptr<ObjectDocumentTrack> titles;
    boost::shared_ptr<ObjectDocumentTrack> others;
    TitlePtr title;
};

TEST_F(ObjectTrackMouseTest, AnEdgeDragRetimesTheClipWithinItsLimits)
{
    struct Case {
        const char* what;
        float seconds;
        bool snapping;
        // The edge pressed (its time) and where it is let go, in seconds.
        float from;
        float to;
        float start;
        float end;
    };
    const Case cases[] = {
        {"the start edge to the right", 10, false, 10, 14, 14, 20},
        {"the start edge no further than 1 s before the end", 10, false, 10, 25, 19, 20},
        {"the end edge to the left no nearer than 1 s to the start", 10, false, 20, 2, 10, 11},
        {"a clip under 1 s gets 1 s by its start edge", 0.5f, false, 10, 10.2f, 9.5f, 10.5f},
        {"and by its end edge", 0.5f, false, 10.5f, 10.3f, 10, 11},
        {"the end within 6 px of another clip's start snaps", 10, true, 20, 29.5f, 10, 30},
        {"not with snapping off", 10, false, 20, 29.5f, 10, 29.5f},
        {"nor 7 px away", 10, true, 20, 29.3f, 10, 29.3f},
        {"the end beyond another clip's end", 10, true, 20, 35.4f, 10, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        title->setDuration(MediaTime(c.seconds));
        layOut();
        Preferences::instance()->setSnapToGrid(c.snapping);
        drag(at(titles, c.from), at(titles, c.to));
        EXPECT_NEAR(clipStart(title), c.start, 1e-3f);
        EXPECT_NEAR(clipEnd(title), c.end, 1e-3f);
        EXPECT_TRUE(selected(title));
        // One undo step puts it back.
        ASSERT_TRUE(model->canUndo());
        model->undo();
        EXPECT_NEAR(clipStart(title), 10, 1e-3f);
        EXPECT_NEAR(clipEnd(title), 10 + c.seconds, 1e-3f);
        EXPECT_FALSE(model->canUndo());
        EXPECT_TRUE(undoIsOn());
    }
}

TEST_F(ObjectTrackMouseTest, AtASharedEdgeTheUpperLayerStretches)
{
    const auto upper = putTitle(titles, 20, 5);
    layOut();
    Preferences::instance()->setSnapToGrid(false);
    // 2 px from the shared edge at 20 s, inside the lower clip.
    drag(at(titles, 19.8f), at(titles, 21.8f));
    EXPECT_NEAR(clipStart(upper), 22, 1e-3f);
    EXPECT_NEAR(clipEnd(upper), 25, 1e-3f);
    EXPECT_NEAR(clipEnd(title), 20, 1e-3f);
    EXPECT_TRUE(selected(upper));
    EXPECT_FALSE(selected(title));
}

TEST_F(ObjectTrackMouseTest, BackWithinAPixelKeepsTheLastMove)
{
    Preferences::instance()->setSnapToGrid(false);
    StretchObjectClipsMouseTracker stretch(typedViewOf<ObjectClipTrackView>(titles));
    const QPointF pressed = at(titles, 20);
    ASSERT_TRUE(stretch.mousePressEvent(pressed, 0));
    EXPECT_EQ(stretch.edge(), StretchObjectClipsMouseTracker::EndEdge);
    stretch.mouseMoveEvent(pressed + QPointF(30, 0), 0);
    EXPECT_NEAR(clipEnd(title), 23, 1e-3f);
    stretch.mouseMoveEvent(pressed + QPointF(0.5, 0), 0);
    EXPECT_NEAR(clipEnd(title), 23, 1e-3f);
    stretch.mouseReleaseEvent(pressed + QPointF(0.5, 0), 0);
    EXPECT_NEAR(clipEnd(title), 23, 1e-3f);
    model->undo();
    EXPECT_NEAR(clipEnd(title), 20, 1e-3f);
    // Away from every edge the press is left to the clip drag.
    StretchObjectClipsMouseTracker inside(typedViewOf<ObjectClipTrackView>(titles));
    EXPECT_FALSE(inside.mousePressEvent(at(titles, 15), 0));
    EXPECT_EQ(inside.edge(), StretchObjectClipsMouseTracker::NoEdge);
}

TEST_F(ObjectTrackMouseTest, ClicksSelectAndDragsMoveAcrossTitleTracks)
{
    const auto second = putTitle(others, 0, 5);
    layOut();
    Preferences::instance()->setSnapToGrid(false);
    click(at(titles, 15));
    EXPECT_TRUE(selected(title));
    click(at(others, 2), Qt::ShiftModifier);
    EXPECT_TRUE(selected(title) && selected(second));
    click(at(others, 2));
    EXPECT_TRUE(selected(second) && !selected(title));
    model->removeAllUndoItems();

    const auto from = title->clipContainer();
    drag(at(titles, 15), at(others, 18));
    EXPECT_EQ(title->clipContainer(), others->compositedClip());
    EXPECT_NEAR(clipStart(title), 13, 1e-3f);
    EXPECT_TRUE(selected(title) && !selected(second));
    model->undo();
    EXPECT_EQ(title->clipContainer(), from);
    EXPECT_NEAR(clipStart(title), 10, 1e-3f);
    EXPECT_TRUE(undoIsOn());
}

TEST_F(ObjectTrackMouseTest, OnlyClipsOutsideTheSelectionOfferTheirEdges)
{
    window->selection()->setSingleSelectedObjectClip(title);
    std::vector<MediaTime> times;
    std::vector<MediaTime> more;
    typedViewOf<ObjectClipTrackView>(others)->buildSnapTimes(times, more, false, window->selection());
    typedViewOf<ObjectClipTrackView>(titles)->buildSnapTimes(times, more, false, window->selection());
    ASSERT_EQ(times.size(), 2u);
    EXPECT_FLOAT_EQ(times[0].seconds(), 30);
    EXPECT_FLOAT_EQ(times[1].seconds(), 35);
    EXPECT_TRUE(more.empty());
}

// A window whose refresh throws once, as a failing view would.
using ObjectTrackStretchFailureTest = AudioTimelineTest;

TEST_F(ObjectTrackStretchFailureTest, AStretchThatFailsLeavesTheClipAsPressedWithUndoOn)
{
    showAudioWindow(true);
    const auto titles = model->addObjectTrack();
    const auto title = putTitle(titles, 10, 10);
    layOut();
    Preferences::instance()->setSnapToGrid(false);
    press(at(titles, 20));
    throwingWindow->armed = true;
    EXPECT_THROW(timeline->mouseMoveEvent(at(titles, 24), 0), std::runtime_error);
    EXPECT_NEAR(clipStart(title) + title->duration().seconds(), 20, 1e-4f);
    // The release after the failure commits nothing.
    timeline->mouseReleaseEvent(at(titles, 24), 0);
    EXPECT_NEAR(clipStart(title) + title->duration().seconds(), 20, 1e-4f);
    EXPECT_FALSE(timeline->isInTracking());
    EXPECT_FALSE(model->canUndo());
    EXPECT_TRUE(undoIsOn());
}

} // namespace
