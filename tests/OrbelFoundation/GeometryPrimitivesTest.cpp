/*
 * Fixes the edge rules of the 2-D geometry types and their helper functions with small
 * hand-checked numbers. Many cases sit right on a limit, because the functions differ in whether
 * the limit itself counts. Later tests cover distances to lines and edges, transforms between
 * rectangles, and the 4 by 4 matrix product.
 */
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryUtilities.h"

#include <gtest/gtest.h>

#include <QSize>

#include <sstream>

using namespace Orbel::geometry;

namespace {

std::string text(const Rectangle& r)
{
    std::ostringstream stream;
    stream << r;
    return stream.str();
}

TEST(Rectangle, PointContainmentAtTheEdges)
{
    const Rectangle r(0, 0, 10, 10);
    // contains leaves out the right and bottom edges, while contains1 takes them in. Adjoining
    // rectangles therefore never both contain a point on their shared edge under contains.
    EXPECT_FALSE(r.contains(Point(10, 5)));
    EXPECT_TRUE(r.contains1(Point(10, 5)));
    EXPECT_TRUE(r.contains(Point(0, 0)));
    EXPECT_FALSE(r.contains(Point(5, 10)));
    EXPECT_FALSE(r.contains1(Point(-0.001f, 5)));

    EXPECT_TRUE(r.contains(Rectangle(0, 0, 10, 10)));
    // For rectangles the far edge is inclusive: 2 + 8 = 10 still fits, 2 + 8.5 = 10.5 does not.
    EXPECT_TRUE(r.contains(Rectangle(2, 2, 8, 3)));
    EXPECT_FALSE(r.contains(Rectangle(2, 2, 8.5f, 3)));
    EXPECT_FALSE(r.contains(Rectangle(-1, 2, 3, 3)));
}

TEST(Rectangle, RectanglesSharingAnEdgeDoNotIntersect)
{
    const Rectangle r(0, 0, 10, 10);
    EXPECT_FALSE(r.intersects(Rectangle(10, 0, 5, 5)));
    EXPECT_FALSE(r.intersects(Rectangle(0, 10, 5, 5)));
    EXPECT_TRUE(r.intersects(Rectangle(9.5f, 9.5f, 5, 5)));
    EXPECT_TRUE(r.intersects(Rectangle(2, 2, 1, 1)));
}

TEST(Rectangle, UnionSkipsNullRectangles)
{
    // A negative width or height makes a rectangle null, and the other operand is returned
    // unchanged. With two null operands the result is the zero rectangle, not either input.
    EXPECT_EQ(Rectangle(0, 0, -1, 5).unionRectangle(Rectangle(1, 1, 2, 2)), Rectangle(1, 1, 2, 2));
    EXPECT_EQ(Rectangle(1, 1, 2, 2).unionRectangle(Rectangle(0, 0, 5, -1)), Rectangle(1, 1, 2, 2));
    EXPECT_EQ(Rectangle(3, 3, -1, 5).unionRectangle(Rectangle(4, 4, 5, -1)), Rectangle(0, 0, 0, 0));
    // A zero-size rectangle is not null.
    EXPECT_EQ(Rectangle(-5, 0, 0, 0).unionRectangle(Rectangle(1, 1, 2, 2)), Rectangle(-5, 0, 8, 3));
}

TEST(Rectangle, FitToAspectRatioCentres)
{
    // The ratio is width over height, and the result shrinks inside the original. Here the width
    // drops from 200 to 100 and x moves by (200 - 100) / 2 = 50; below, the height becomes 50 and
    // y is 10 + 150 / 2 = 85.
    EXPECT_EQ(Rectangle(0, 0, 200, 100).fitToAspectRatio(1), Rectangle(50, 0, 100, 100));
    EXPECT_EQ(Rectangle(10, 10, 100, 200).fitToAspectRatio(2), Rectangle(10, 85, 100, 50));
}

TEST(Rectangle, HelpersAndTextForm)
{
    EXPECT_EQ(Rectangle::fromSize(Size(4, 3)), Rectangle(0, 0, 4, 3));
    // The inset applies to every side, so each dimension loses twice the amount.
    EXPECT_EQ(Rectangle(1, 2, 10, 20).inset(2), Rectangle(3, 4, 6, 16));
    EXPECT_EQ(makeSize(QSize(640, 480)), Size(640, 480));
    EXPECT_EQ(Size(Point(3, 4)), Size(3, 4));
    EXPECT_EQ(MidRect(Rectangle(0, 0, 10, 10), Rectangle(2, 4, 20, 30)), Rectangle(1, 2, 15, 20));
    // The stream keeps six significant digits, so this text form is for reading and loses
    // precision.
    EXPECT_EQ(text(Rectangle(1.5f, -2, 1234567, 0.1f)), "{{1.5,-2},{1.23457e+06,0.1}}");
}

TEST(Geometry, AlmostEqualityIsInclusive)
{
    // The tolerance applies to each coordinate separately: both differ by 0.5 and pass, though the
    // points are about 0.71 apart.
    EXPECT_TRUE(Point(0, 0).equalAlmost(Point(0.5f, -0.5f), 0.5f));
    EXPECT_FALSE(Point(0, 0).equalAlmost(Point(0.5f, 0.75f), 0.5f));
    EXPECT_TRUE(Size(1, 1).equalAlmost(Size(1.25f, 0.75f), 0.25f));
    EXPECT_TRUE(Rectangle(0, 0, 1, 1).equalAlmost(Rectangle(0, 0, 1, 1), 0));
    EXPECT_FALSE(Rectangle(0, 0, 1, 1).equalAlmost(Rectangle(0, 0, 1, 1.5f), 0.25f));
}

TEST(Geometry, NearnessAddsHalfAUnitStrictly)
{
    EXPECT_TRUE(Point(0, 0).isNear(Point(0.4f, 0), 0));
    EXPECT_FALSE(Point(0, 0).isNear(Point(0.5f, 0), 0));
    // The distance is 5 and must be below the radius plus 0.5: 5 < 5.1 passes, while a radius of
    // 4.5 gives 5 < 5 and fails.
    EXPECT_TRUE(Point(0, 0).isWithinRadius(Point(3, 4), 4.6f));
    EXPECT_FALSE(IsPointNear(Point(0, 0), Point(3, 4), 4.5f));
}

struct LineCase {
    Point point;
    Line line;
    float distance;
};

TEST(Geometry, DistanceToASegment)
{
    const LineCase cases[] = {
        {Point(5, 3), Line(Point(0, 0), Point(10, 0)), 3}, // beside the segment
        {Point(13, 4), Line(Point(0, 0), Point(10, 0)), 5}, // past the end
        {Point(-3, -4), Line(Point(0, 0), Point(10, 0)), 5}, // before the start
        {Point(3, 4), Line(Point(0, 0), Point(0, 0)), 5}, // a zero-length line
        {Point(1, 1), Line(Point(0, 0), Point(2, 2)), 0}, // on the segment
    };
    // Past either end the distance runs to the nearest end point, so (13, 4) is 3 and 4 away from
    // (10, 0), which makes 5.
    for (const LineCase& c : cases)
        EXPECT_FLOAT_EQ(Distance(c.point, c.line), c.distance);
}

TEST(Geometry, PointAlongLineGivesTheFraction)
{
    float fraction = -1;
    EXPECT_TRUE(IsPointAlongLine(Point(2.5f, 0.5f), Line(Point(0, 0), Point(10, 0)), 1, &fraction));
    EXPECT_FLOAT_EQ(fraction, 0.25f);
    // Reset to a value no fraction can have, to show that a failed test leaves the output
    // untouched.
    fraction = -1;
    EXPECT_FALSE(IsPointAlongLine(Point(2.5f, 1), Line(Point(0, 0), Point(10, 0)), 1, &fraction));
    EXPECT_EQ(fraction, -1);
    // Half a unit past the end is within the tolerance, and the fraction is held at 1 instead of
    // 1.05.
    EXPECT_TRUE(IsPointAlongLine(Point(10.5f, 0), Line(Point(0, 0), Point(10, 0)), 1, &fraction));
    EXPECT_FLOAT_EQ(fraction, 1);
    EXPECT_TRUE(IsPointAlongLine(Point(0.5f, 0), Line(Point(0, 0), Point(0, 0)), 1));
    EXPECT_FALSE(IsPointAlongLine(Point(1, 0), Line(Point(0, 0), Point(0, 0)), 1));
}

TEST(Geometry, PointOnRectangleEdges)
{
    const Rectangle r(0, 0, 10, 10);
    EXPECT_TRUE(IsPointOnRect(Point(-1, 5), r, 2));
    EXPECT_TRUE(IsPointOnRect(Point(5, 10.5f), r, 1));
    EXPECT_TRUE(IsPointOnRect(Point(10, 3), r, 1));
    EXPECT_TRUE(IsPointOnRect(Point(3, 0), r, 1));
    // The centre is 5 away from every edge; being inside is not enough.
    EXPECT_FALSE(IsPointOnRect(Point(5, 5), r, 2));
}

TEST(Geometry, RectangleToRectangleTransforms)
{
    // An empty source gives no scale to divide by, so only the move remains.
    const AffineTransform move = TransformFromRectToRect(Rectangle(0, 0, 0, 0), Rectangle(10, 10, 0, 0), false);
    EXPECT_EQ(move, TransformTranslationToPoint(Point(10, 10)));

    const AffineTransform stretch = TransformFromRectToRect(Rectangle(0, 0, 10, 10), Rectangle(100, 0, 40, 20), false);
    EXPECT_EQ(Point(0, 0).transform(stretch), Point(100, 0));
    EXPECT_EQ(Point(10, 10).transform(stretch), Point(140, 20));

    // Keeping the proportions uses the smaller factor, 2 instead of 4. The result is 20 wide and
    // is centred in 40, so x starts at 100 + 10.
    const AffineTransform fitted = TransformFromRectToRect(Rectangle(0, 0, 10, 10), Rectangle(100, 0, 40, 20), true);
    EXPECT_EQ(Point(0, 0).transform(fitted), Point(110, 0));
    EXPECT_EQ(Point(10, 10).transform(fitted), Point(130, 20));
}

TEST(Geometry, BoundsOfTransformedRectangles)
{
    AffineTransform turn;
    turn.rotate(90, 0, 0, 1);
    // The turn maps (x, y) to (-y, x), so x from 1 to 3 and y from 1 to 2 become x from -2 to -1
    // and y from 1 to 3.
    const Rectangle bounds = BoundsOfTransformedRect(Rectangle(1, 1, 2, 1), turn);
    EXPECT_TRUE(bounds.equalAlmost(Rectangle(-2, 1, 1, 2), 1e-5f)) << bounds;

    // A box that lies wholly at negative coordinates.
    const Rectangle negative = BoundsOfTransformedRect(Rectangle(-10, -10, 5, 5), AffineTransform());
    // A maximum that started at 0 would stretch this box to 10 by 10.
    EXPECT_EQ(negative, Rectangle(-10, -10, 5, 5));
}

TEST(Geometry, MatrixProductOfRows)
{
    Matrix4 a, b;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a.m[r][c] = float(r * 4 + c);
            b.m[r][c] = r == c ? 2.0f : 0.0f;
        }
    }
    // The one entry off the diagonal reveals the operand order: a * b gives 2 * 11 + 8 = 30 at
    // [2][3], b * a would give 22.
    b.m[0][3] = 1;
    const Matrix4 p = MultiplyMatrix4(a, b);
    EXPECT_EQ(p.m[1][1], 10);
    EXPECT_EQ(p.m[2][3], 2 * 11 + 8);
}

} // namespace
