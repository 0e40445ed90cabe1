#include "OrbelFoundation/BezierCurve.h"
#include "OrbelFoundation/AffineTransform.h"
#include "Support/FailedCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace Orbel::geometry;
using Kinemora::Testing::failedCheckText;
using Kinemora::Testing::withoutLine;

namespace {

const float NaN = std::numeric_limits<float>::quiet_NaN();

const BezierCurve straight(Point(0, 0), Point(0, 0), Point(100, 0), Point(100, 0));
const BezierCurve arc(Point(0, 0), Point(0, 55.228475f), Point(44.771525f, 100), Point(100, 100));

TEST(BezierCurve, StraightCurveHasItsLengthAndExactFractionPoints)
{
    EXPECT_NEAR(straight.length(0.01f), 100, 0.01);
    EXPECT_EQ(straight.pointAtPercentAlongCurveFromStart(0.25f, 0.01f), Point(25, 0));
}

TEST(BezierCurve, QuarterCircleLengthAndPoints)
{
    // Close to a quarter circle of radius 100.
    const float length = arc.length(0.01f);
    EXPECT_NEAR(length, 157.08, 0.1);
    const Point middle = arc.pointAtPercentAlongCurveFromStart(0.5f, 0.01f);
    EXPECT_NEAR(middle.x(), 29.3, 0.1);
    EXPECT_NEAR(middle.y(), 70.7, 0.1);
    const Point start = arc.pointAtDistanceAlongCurveFromStart(0, 0.01f);
    EXPECT_NEAR(start.x(), 0, 0.1);
    EXPECT_NEAR(start.y(), 0, 0.1);
}

TEST(BezierCurve, SplitsAgree)
{
    BezierCurve left, right, leftAtHalf, rightAtHalf;
    arc.split(left, right);
    arc.splitAtParam(leftAtHalf, rightAtHalf, 0.5f);
    for (const auto& [a, b] : {std::pair(left.p1, leftAtHalf.p1), std::pair(left.p2, leftAtHalf.p2),
                               std::pair(left.p3, leftAtHalf.p3), std::pair(right.p1, rightAtHalf.p1),
                               std::pair(right.p2, rightAtHalf.p2), std::pair(right.p3, rightAtHalf.p3)})
        EXPECT_TRUE(a.equalAlmost(b, 1e-3f)) << a.x() << "," << a.y() << " vs " << b.x() << "," << b.y();

    BezierCurve first, rest;
    straight.splitAtParam(first, rest, 0.25f);
    EXPECT_TRUE(first.p3.equalAlmost(rest.p0, 1e-4f));
    EXPECT_TRUE(first.p0.equalAlmost(Point(0, 0), 1e-4f));
    EXPECT_TRUE(rest.p3.equalAlmost(Point(100, 0), 1e-4f));
}

TEST(BezierCurve, HitTestsAndNearestParameter)
{
    EXPECT_TRUE(arc.isPointAlongBezier(Point(29.3f, 70.7f), 1));
    EXPECT_FALSE(arc.isPointAlongBezier(Point(50, 50), 1));

    float parameter = -1;
    EXPECT_TRUE(arc.findParamAlongBezierForPoint(Point(30, 71), 0.01f, 6, &parameter));
    EXPECT_NEAR(parameter, 0.5, 0.01);
    parameter = -1;
    EXPECT_FALSE(arc.findParamAlongBezierForPoint(Point(50, 50), 0.01f, 6, &parameter));
    EXPECT_EQ(parameter, -1);
}

TEST(BezierCurve, TransformedMapsLikePoints)
{
    const float values[16] = {1, 0, 0, 0, 0, 1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1};
    AffineTransform t;
    t.load(values);
    const BezierCurve moved = straight.transformed(t);
    EXPECT_EQ(moved.p0, Point(5, 0));
    EXPECT_EQ(moved.p3, Point(105, 0));
}

// A zero, negative or NaN tolerance, a distance past the end and a zero resolution all end.
TEST(BezierCurve, RecursionEndsForAnyToleranceOrDistance)
{
    for (const float tolerance : {0.0f, -1.0f, NaN}) {
        SCOPED_TRACE(tolerance);
        EXPECT_NEAR(arc.length(tolerance), 157.08, 0.1);
        const Point p = arc.pointAtDistanceAlongCurveFromStart(50, tolerance);
        EXPECT_NEAR(std::hypot(p.x() - 100, p.y()), 100, 0.5); // on the circle about (100, 0)
        EXPECT_TRUE(arc.isPointAlongBezier(Point(29.3f, 70.7f), 1));
        EXPECT_FALSE(std::isnan(arc.pointAtPercentAlongCurveFromStart(0.5f, tolerance).x()));
    }
    const Point beyond = arc.pointAtDistanceAlongCurveFromStart(1000, 0.01f);
    EXPECT_TRUE(beyond.equalAlmost(Point(100, 100), 0.1f));

    float parameter = -1;
    EXPECT_TRUE(arc.findParamAlongBezierForPoint(Point(100, 100), 0, 6, &parameter));
    EXPECT_NEAR(parameter, 1, 0.01);
    EXPECT_FALSE(arc.findParamAlongBezierForPoint(Point(100, 100), NaN, NaN, &parameter));
}

TEST(BezierCurve, NonFinitePointsFailEveryOperation)
{
    BezierCurve curve = arc;
    curve.p2 = Point(1, NaN);
    const std::string p2 = "Imaging/GeometryUtilities: ASSERT FAILED std::isfinite(p2.x()) && std::isfinite(p2.y())";
    BezierCurve left, right;
    const std::function<void()> operations[] = {
        [&] { curve.split(left, right); },
        [&] { curve.splitAtParam(left, right, 0.3f); },
        [&] { curve.length(0.01f); },
        [&] { curve.pointAtDistanceAlongCurveFromStart(1, 0.01f); },
        [&] { curve.pointAtPercentAlongCurveFromStart(0.5f, 0.01f); },
        [&] { curve.isPointAlongBezier(Point(), 1); },
        [&] { curve.findParamAlongBezierForPoint(Point(), 0.01f, 6, nullptr); },
        [&] { curve.transformed(AffineTransform()); },
        [&] { BezierCurve(curve.p0, curve.p1, curve.p2, curve.p3); },
    };
    for (const auto& operation : operations)
        EXPECT_EQ(withoutLine(failedCheckText(operation)), p2);

    BezierCurve infinite;
    infinite.p0 = Point(std::numeric_limits<float>::infinity(), 0);
    infinite.p3 = Point(NaN, 0);
    EXPECT_EQ(withoutLine(failedCheckText([&] { infinite.check(); })),
              "Imaging/GeometryUtilities: ASSERT FAILED std::isfinite(p0.x()) && std::isfinite(p0.y())");
}

TEST(BezierCurve, NegativeOrNaNDistanceFails)
{
    for (const float distance : {-1.0f, NaN}) {
        const auto call = [distance] { arc.pointAtDistanceAlongCurveFromStart(distance, 0.01f); };
        EXPECT_EQ(withoutLine(failedCheckText(call)), "Imaging/GeometryUtilities: ASSERT FAILED position >= 0.0");
    }
}

} // namespace
