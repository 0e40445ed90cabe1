// The shared cuts and outlines: DivideRect from each edge, the iris shapes at known factors, the sector of
// the radial wipes and the double sweep's region at its ends.
#include "Transitions/Shapes/TransitionsUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Orbel::Transitions;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::Graphics::BezierPath;

namespace {

// The end points of the path's elements, in order (a closing line back to the start included).
std::vector<Point> pointsOf(const BezierPath& path)
{
    std::vector<Point> points;
    BezierPath::ElementIterator elements(path);
    while (elements.hasNext())
        points.push_back(elements.next().points[0]);
    return points;
}

::testing::AssertionResult startsWith(const BezierPath& path, const std::vector<Point>& expected)
{
    const std::vector<Point> points = pointsOf(path);
    if (points.size() < expected.size())
        return ::testing::AssertionFailure() << points.size() << " points";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!points[i].equalAlmost(expected[i], 0.001f))
            return ::testing::AssertionFailure()
                << "point " << i << " is (" << points[i].x() << ", " << points[i].y() << ")";
    }
    return ::testing::AssertionSuccess();
}

TEST(DivideRect, CutsASliceFromTheEdgeAndLeavesTheRest)
{
    const Rectangle source(10, 20, 100, 50);
    const struct {
        float amount;
        int edge;
        Rectangle slice;
        Rectangle remainder;
    } cases[] = {
        {30, DivideRectLeft, {10, 20, 30, 50}, {40, 20, 70, 50}},
        {30, DivideRectBottom, {10, 20, 100, 30}, {10, 50, 100, 20}},
        {30, DivideRectRight, {80, 20, 30, 50}, {10, 20, 70, 50}},
        {30, DivideRectTop, {10, 40, 100, 30}, {10, 20, 100, 20}},
        // Thicker than the source: all of it, and nothing left at the far side.
        {120, DivideRectRight, source, {10, 20, 0, 50}},
        {120, DivideRectLeft, source, {110, 20, 0, 50}},
        {60, DivideRectTop, source, {10, 20, 100, 0}},
        // Exactly as thick: the "else" rule gives the same.
        {100, DivideRectLeft, {10, 20, 100, 50}, {110, 20, 0, 50}},
        {30, 4, {}, {}},
    };
    for (const auto& c : cases) {
        Rectangle slice(1, 1, 1, 1);
        Rectangle remainder(1, 1, 1, 1);
        DivideRect(source, slice, remainder, c.amount, static_cast<DivideRectEdge>(c.edge));
        EXPECT_EQ(slice, c.slice) << c.amount << " from " << c.edge;
        EXPECT_EQ(remainder, c.remainder) << c.amount << " from " << c.edge;
    }
    Rectangle slice;
    Rectangle remainder;
    DivideRect(Rectangle(10, 20, 0, 50), slice, remainder, 5, DivideRectLeft);
    EXPECT_EQ(slice, Rectangle());
    EXPECT_EQ(remainder, Rectangle());
}

TEST(TransitionShapes, GrowAboutTheCentreOfTheRectangle)
{
    const Rectangle wide(0, 0, 200, 100);
    EXPECT_TRUE(bezierPathWithSquareInRect(wide, 0.5f).bounds().equalAlmost({50, 0, 100, 100}, 0.001f));
    EXPECT_TRUE(startsWith(bezierPathWithDiamondInRect(wide, 1), {{100, 200}, {-50, 50}, {100, -100}, {250, 50}}));
    // The circle passes through the corners.
    const float radius = std::sqrt(200.0f * 200 + 100 * 100) / 2;
    EXPECT_TRUE(bezierPathWithCircleInRect(wide, 1).bounds().equalAlmost(
        {100 - radius, 50 - radius, 2 * radius, 2 * radius}, 0.01f));
    // The heart: the dip between the lobes first, the tip after the third curve.
    const auto heart = pointsOf(bezierPathWithHeartInRect({0, 0, 72, 72}, 1));
    ASSERT_GE(heart.size(), 4u);
    EXPECT_TRUE(heart[0].equalAlmost({36, 72}, 0.001f));
    EXPECT_TRUE(heart[3].equalAlmost({36, -72}, 0.001f));
    // The star: outer points about 2.618 times as far out as the inner ones, one straight up.
    const auto star = pointsOf(bezierPathWithStarInRect(wide, 1));
    ASSERT_GE(star.size(), 11u);
    const float inner = radius * 0.85f;
    EXPECT_TRUE(
        star[1].equalAlmost({100 + std::cos(0.942477822f) * inner, 50 + std::sin(0.942477822f) * inner}, 0.01f));
    EXPECT_NEAR(star[2].x(), 100, 0.01f);
    EXPECT_NEAR(star[2].y(), 50 + inner * 2.618034f, 0.01f);
    EXPECT_TRUE(star[10].equalAlmost(star[0], 0.01f));
    for (const auto& empty : {bezierPathWithSquareInRect(wide, 0), bezierPathWithDiamondInRect(wide, 0)})
        EXPECT_EQ(empty.bounds().size, Orbel::geometry::Size(0, 0));
}

TEST(TransitionShapes, SectorRunsAlongTheSidesFromTheStartRayToTheEndRay)
{
    // The rectangle's origin is not used.
    EXPECT_TRUE(startsWith(bezierPathWithSectorInRect({30, 40, 200, 100}, 0, 1.5707964f),
                           {{100, 50}, {200, 50}, {200, 100}, {100, 100}}));
    // Three quarters from straight up: over the left, bottom and right sides to the right.
    EXPECT_TRUE(startsWith(bezierPathWithSectorInRect({0, 0, 200, 100}, 1.5707964f, 6.2831855f),
                           {{100, 50}, {100, 100}, {0, 100}, {0, 0}, {200, 0}, {200, 50}}));
    // A whole turn covers the rectangle.
    EXPECT_TRUE(
        bezierPathWithSectorInRect({0, 0, 200, 100}, 0, 6.2831855f).bounds().equalAlmost({0, 0, 200, 100}, 0.001f));
}

TEST(TransitionShapes, DoubleSweepGrowsFromNothingToTheWholeRectangle)
{
    const Rectangle rectangle(10, 20, 200, 100);
    // Two triangles of no width along the upper halves of the left and right sides.
    const auto closed = pointsOf(bezierPathWithDoubleSweepInRect(rectangle, 0));
    ASSERT_FALSE(closed.empty());
    for (const Point& point : closed) {
        EXPECT_TRUE(point.x() == 10 || point.x() == 210) << point.x();
        EXPECT_GE(point.y(), 70);
    }
    // Past the meeting angle the arms meet on the centre line.
    const float half = 1.5707964f;
    EXPECT_TRUE(startsWith(bezierPathWithDoubleSweepInRect(rectangle, half),
                           {{210, 120}, {10, 120}, {10, 70}, {110, 70}, {210, 70}}));
    EXPECT_TRUE(startsWith(bezierPathWithDoubleSweepInRect(rectangle, 3.1415927f),
                           {{210, 120}, {10, 120}, {10, 70}, {10, 20}, {210, 20}, {210, 70}}));
}

} // namespace
