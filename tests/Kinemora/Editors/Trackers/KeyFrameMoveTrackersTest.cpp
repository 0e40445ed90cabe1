// Moving key-frame rectangles with the mouse in the frame editor: the drag follows the pointer in photo
// pixels as one undo step, frames moved together snap to the photo's edges by the first frame that comes
// near one, turned frames never snap, and a plain click narrows a multiple selection.
#include "Kinemora/Editors/Trackers/KeyFrameMoveTrackers.h"

#include "FrameTrackerSupport.h"

using namespace Kinemora::Testing;

namespace {

class KeyFrameMoveTrackers : public FrameTrackerTest {};

TEST_F(KeyFrameMoveTrackers, ADragMovesTheFrameByThePointersPhotoOffsetAsOneUndoStep)
{
    drag({100, 100}, {180, 140});
    EXPECT_TRUE(near(frame(0), {120, 80, 320, 240}));
    EXPECT_TRUE(near(frame(1), {400, 300, 320, 240})) << "an unselected frame moved";

    ASSERT_TRUE(document->canUndo());
    document->undo();
    EXPECT_TRUE(near(frame(0), {40, 40, 320, 240}));
    EXPECT_FALSE(document->canUndo()) << "the drag's moves left steps of their own";
    document->redo();
    EXPECT_TRUE(near(frame(0), {120, 80, 320, 240}));
}

TEST_F(KeyFrameMoveTrackers, AClickNarrowsASelectionOnReleaseUnlessShiftIsHeld)
{
    select({0, 1});
    press({600, 500});
    EXPECT_TRUE(isSelected(0) && isSelected(1)) << "the press keeps the selection, to drag both";
    release({600, 500});
    EXPECT_FALSE(isSelected(0));
    EXPECT_TRUE(isSelected(1));

    select({0, 1});
    click({600, 500}, Shift);
    EXPECT_TRUE(isSelected(0) && isSelected(1));
    EXPECT_FALSE(document->canUndo()) << "a click changed the model";
}

TEST_F(KeyFrameMoveTrackers, FramesMovedTogetherSnapByTheFirstFrameNearAnEdge)
{
    select({0, 1});
    drag({100, 100}, {70, 100});
    // The first frame would be 10 pixels from the left edge and lands on it; the second keeps its distance.
    EXPECT_TRUE(near(frame(0), {0, 40, 320, 240}));
    EXPECT_TRUE(near(frame(1), {360, 300, 320, 240}));

    Preferences::instance()->setSnapToGrid(false);
    drag({100, 100}, {110, 100});
    EXPECT_TRUE(near(frame(0), {10, 40, 320, 240})) << "snapped with snap to grid off";
}

TEST_F(KeyFrameMoveTrackers, ATurnedFrameNeverSnaps)
{
    keyFrame(0)->setTotalRotation(30);
    drag({200, 160}, {170, 150});
    EXPECT_TRUE(near(frame(0), {10, 30, 320, 240}));

    keyFrame(0)->setTotalRotation(360);
    drag({170, 150}, {170, 140});
    EXPECT_TRUE(near(frame(0), {0, 0, 320, 240})) << "a whole turn is no turn";
}

TEST_F(KeyFrameMoveTrackers, ACtrlPressTogglesTheFrameAndDragsWhatStaysSelected)
{
    select({1});
    drag({100, 100}, {140, 100}, Ctrl);
    EXPECT_TRUE(isSelected(0) && isSelected(1));
    EXPECT_TRUE(near(frame(0), {80, 40, 320, 240}));
    EXPECT_TRUE(near(frame(1), {440, 300, 320, 240}));

    drag({100, 100}, {140, 100}, Ctrl);
    EXPECT_FALSE(isSelected(0));
    EXPECT_TRUE(near(frame(0), {80, 40, 320, 240})) << "the frame toggled off moved";
    EXPECT_TRUE(near(frame(1), {480, 300, 320, 240}));
}

} // namespace
