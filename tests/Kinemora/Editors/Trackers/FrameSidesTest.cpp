// The side of a drawn frame under a point, and the angle of a side's stretch cursor.
#include "Kinemora/Editors/Trackers/FrameSides.h"

#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <gtest/gtest.h>

#include <memory>

using Orbel::geometry::AffineTransform;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;

namespace {

// Turns points by the angle about the rectangle's centre, as the editor draws a turned frame.
AffineTransform turnedAbout(const Rectangle& r, float degrees)
{
    const float cx = r.origin.x() + r.size.width / 2, cy = r.origin.y() + r.size.height / 2;
    AffineTransform t;
    t.translate(cx, cy, 0);
    t.rotate(degrees, 0, 0, 1);
    t.translate(-cx, -cy, 0);
    return t;
}

TEST(IdentifySide, FindsEachSideOfAnUnturnedFrameAndGivesCornersToTheEarlierSide)
{
    const Rectangle frame(100, 50, 200, 100);
    const struct {
        Point point;
        int side;
    } cases[] = {
        {{100, 100}, 1},   {{97, 60}, 1},     {{200, 150}, 2}, {{300, 100}, 3}, {{200, 50}, 4},
        {{200, 53.9f}, 4}, {{200, 54.1f}, 0}, {{200, 100}, 0}, {{95, 100}, 0},  {{100, 50}, 1},
        {{100, 150}, 1},   {{300, 150}, 2},   {{300, 50}, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IdentifySide(c.point, frame, AffineTransform(), 4), c.side) << c.point.x() << ", " << c.point.y();
}

TEST(IdentifySide, FollowsTheTurnOfTheFrame)
{
    // A 200 x 100 frame turned a quarter turn anticlockwise: its left side now runs along the bottom, from
    // (250, 0) to (150, 0), and the points of its unturned left edge lie on no side.
    const Rectangle frame(100, 50, 200, 100);
    const AffineTransform quarter = turnedAbout(frame, 90);
    EXPECT_EQ(IdentifySide(Point(200, 0), frame, quarter, 4), 1);
    EXPECT_EQ(IdentifySide(Point(150, 100), frame, quarter, 4), 2);
    EXPECT_EQ(IdentifySide(Point(200, 200), frame, quarter, 4), 3);
    EXPECT_EQ(IdentifySide(Point(250, 100), frame, quarter, 4), 4);
    EXPECT_EQ(IdentifySide(Point(100, 100), frame, quarter, 4), 0);
}

TEST(AngleForKeyFrame, TurnsWithTheFrameAndCrossesTheLeftAndRightSides)
{
    const auto keyFrame = std::make_shared<Orbel::MotionFramework::KeyFrame>();
    keyFrame->setTotalRotation(370);
    const float expected[] = {0, 460, 370, 460, 370, 0};
    for (int side = 0; side <= 5; ++side)
        EXPECT_FLOAT_EQ(AngleForKeyFrame(keyFrame, side), expected[side]) << "side " << side;
}

} // namespace
