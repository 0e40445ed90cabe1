// Turning the selected key frame by a knob in the frame editor: the swept angle with right-angle
// snapping, one undo step, and none for a turn smaller than a thousandth of a degree.
#include "Kinemora/Editors/Trackers/RotateSelectedFrameMouseTracker.h"

#include "FrameTrackerSupport.h"

#include <cmath>

using namespace Kinemora::Testing;

namespace {

TEST(DraggedRotation, SnapsToRightAnglesOnlyWithinTwoAndAHalfDegrees)
{
    const struct {
        float startRotation, startAngle, angle;
        bool snap;
        float expected;
    } cases[] = {
        {0, 0, 88, true, 90},        {0, 0, 87.4f, true, 87.4f}, {0, 0, 88, false, 88},
        {0, 0, -1.5f, true, 0},      {0, 0, 2.5f, true, 2.5f},   {0, 0, -92.4f, true, -90},
        {360, 10, 55, true, 405},    {360, 10, 100, true, 450},  {10, 45, 135, true, 100},
        {10, 170, -170, true, 30},   {10, -170, 170, true, -10}, {720, 0, 181, false, 720 - 179},
        {722, 0, 179.5f, true, 900}, {0, 0, 180, false, 180},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(DraggedRotation(c.startRotation, c.startAngle, c.angle, c.snap), c.expected)
            << "from " << c.startRotation << " at " << c.startAngle << " to " << c.angle;
}

class RotateSelectedFrameMouseTracker : public FrameTrackerTest {
protected:
    void SetUp() override
    {
        FrameTrackerTest::SetUp();
        setFrame(0, {200, 150, 400, 300});
        setFrame(1, {0, 0, 160, 120});
        document->removeAllUndoItems();
    }

    // The knob outside the middle of the frame's right side: 16 view points, 32 photo pixels, out.
    static Point knob() { return {632, 300}; }
    // A point at the angle about the frame's centre.
    static Point atAngle(double degrees)
    {
        const double radians = degrees * M_PI / 180.0;
        return {float(400 + 200 * std::cos(radians)), float(300 + 200 * std::sin(radians))};
    }
};

TEST_F(RotateSelectedFrameMouseTracker, TurnsByTheSweptAngleSnappingToRightAnglesAsOneUndoStep)
{
    drag(knob(), atAngle(88));
    EXPECT_FLOAT_EQ(keyFrame(0)->totalRotation(), 90);
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor) << "the release puts the arrow back";
    ASSERT_TRUE(document->canUndo());
    document->undo();
    EXPECT_FLOAT_EQ(keyFrame(0)->totalRotation(), 0);
    EXPECT_FALSE(document->canUndo());

    drag(knob(), atAngle(87.4));
    EXPECT_NEAR(keyFrame(0)->totalRotation(), 87.4, 1e-3);
    EXPECT_TRUE(near(frame(0), {200, 150, 400, 300})) << "turning moved the frame";
}

TEST_F(RotateSelectedFrameMouseTracker, ATurnWithinAThousandthOfADegreeLeavesNoUndoStep)
{
    Preferences::instance()->setSnapToGrid(false);
    drag(knob(), atAngle(0.0005));
    EXPECT_FALSE(document->canUndo());
    drag(knob(), atAngle(0.01));
    EXPECT_TRUE(document->canUndo());
}

TEST_F(RotateSelectedFrameMouseTracker, OnlyTheSelectedFramesKnobsTurn)
{
    select({1});
    drag(knob(), atAngle(60));
    EXPECT_FLOAT_EQ(keyFrame(0)->totalRotation(), 0);
}

} // namespace
