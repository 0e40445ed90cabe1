// Dragging a whole path in the frame editor by its curve: the path's segment becomes the selection and
// the key frames at both its ends move together as one undo step.
#include "Kinemora/Editors/Trackers/DragPathMouseTracker.h"

#include "FrameTrackerSupport.h"

using namespace Kinemora::Testing;

namespace {

class DragPathMouseTracker : public FrameTrackerTest {
protected:
    void SetUp() override
    {
        FrameTrackerTest::SetUp();
        // The path runs straight from (200, 160) to (600, 160), through frame 0.
        setFrame(1, {440, 40, 320, 240});
        document->removeAllUndoItems();
    }
};

TEST_F(DragPathMouseTracker, ThePathsEndFramesMoveTogetherAsOneUndoStep)
{
    drag({300, 163}, {300, 203});
    EXPECT_TRUE(near(frame(0), {40, 80, 320, 240}));
    EXPECT_TRUE(near(frame(1), {440, 80, 320, 240}));
    EXPECT_EQ(selection()->selectedSegments().size(), 1u);
    EXPECT_EQ(selection()->selectedKeyFrames().size(), 0u);

    ASSERT_TRUE(document->canUndo());
    document->undo();
    EXPECT_TRUE(near(frame(0), {40, 40, 320, 240}));
    EXPECT_TRUE(near(frame(1), {440, 40, 320, 240}));
}

TEST_F(DragPathMouseTracker, APressHitsTheCurveOnlyWithinSixViewPoints)
{
    // 13 photo pixels are 6.5 view points, 10 are 5; the miss goes on to the frame under it.
    click({300, 173});
    EXPECT_EQ(selection()->selectedSegments().size(), 0u);
    EXPECT_TRUE(isSelected(0));
    click({300, 170});
    EXPECT_EQ(selection()->selectedSegments().size(), 1u);
    EXPECT_EQ(selection()->selectedKeyFrames().size(), 0u);
    EXPECT_FALSE(document->canUndo());
}

} // namespace
