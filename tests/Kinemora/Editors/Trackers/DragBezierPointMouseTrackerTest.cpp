// Dragging a key frame's Bezier handle in the frame editor: a smooth key frame's other handle turns to
// the opposite direction keeping its length, the drag is one undo step, a drag back to the start none,
// and the path's first key frame offers no in handle.
#include "Kinemora/Editors/Trackers/DragBezierPointMouseTracker.h"

#include "FrameTrackerSupport.h"

using namespace Kinemora::Testing;

namespace {

class DragBezierPointMouseTracker : public FrameTrackerTest {
protected:
    void SetUp() override
    {
        FrameTrackerTest::SetUp();
        // Key frame 0, centred on (200, 160), has its out handle at (300, 160) and its in handle at (150, 160).
        keyFrame(0)->setIsStraight(false);
        keyFrame(0)->setIsSmoothAndModifyControlPointsIfDifferent(true);
        keyFrame(0)->setControlOut(Point(100, 0));
        keyFrame(0)->setControlIn(Point(-50, 0));
        select({1});
        document->removeAllUndoItems();
    }

    using FrameTrackerTest::near;
    static ::testing::AssertionResult near(Point actual, Point expected)
    {
        if (actual.equalAlmost(expected, 1e-2f))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << actual.x() << ", " << actual.y() << ") instead of ("
                                             << expected.x() << ", " << expected.y() << ")";
    }
};

TEST_F(DragBezierPointMouseTracker, TheOtherHandleOfASmoothKeyFrameTurnsOppositeKeepingItsLength)
{
    drag({300, 160}, {300, 260});
    EXPECT_TRUE(near(keyFrame(0)->controlOut(), {100, 100}));
    EXPECT_TRUE(near(keyFrame(0)->controlIn(), {-35.3553f, -35.3553f}));
    EXPECT_TRUE(selection()->singleSelectedKeyFrame() == keyFrame(0));
    EXPECT_TRUE(near(frame(0), {40, 40, 320, 240})) << "the frame moved with its handle";

    ASSERT_TRUE(document->canUndo());
    document->undo();
    EXPECT_TRUE(near(keyFrame(0)->controlOut(), {100, 0}));
    EXPECT_TRUE(near(keyFrame(0)->controlIn(), {-50, 0}));
    EXPECT_FALSE(document->canUndo());
}

TEST_F(DragBezierPointMouseTracker, AHandleReleasedWhereItStartedLeavesNoUndoStep)
{
    click({300, 160});
    EXPECT_FALSE(document->canUndo());
    EXPECT_TRUE(near(keyFrame(0)->controlOut(), {100, 0}));
    EXPECT_TRUE(selection()->singleSelectedKeyFrame() == keyFrame(0));

    // Without the smooth coupling the handle comes back exactly.
    keyFrame(0)->setIsSmoothAndModifyControlPointsIfDifferent(false);
    keyFrame(0)->setControlOut(Point(100, 0));
    keyFrame(0)->setControlIn(Point(-50, 0));
    document->removeAllUndoItems();
    press({300, 160});
    moveTo({320, 200});
    moveTo({300, 160});
    release({300, 160});
    EXPECT_FALSE(document->canUndo());
    EXPECT_TRUE(near(keyFrame(0)->controlOut(), {100, 0}));
    EXPECT_TRUE(near(keyFrame(0)->controlIn(), {-50, 0}));
}

TEST_F(DragBezierPointMouseTracker, ThePathsFirstKeyFrameHasNoInHandle)
{
    drag({150, 160}, {150, 180});
    EXPECT_TRUE(near(keyFrame(0)->controlIn(), {-50, 0}));
    EXPECT_TRUE(near(frame(0), {40, 60, 320, 240})) << "the press went on to the frame under it";
}

} // namespace
