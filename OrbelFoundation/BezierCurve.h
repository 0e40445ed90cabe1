#pragma once
// A cubic Bezier from p0 to p3 with control points p1 and p2: lengths, points along it and hit tests for
// motion paths. Every operation first checks that the four points are finite. The recursive operations
// stop at a fixed depth, so they end for any tolerance or distance. Values only; safe on any thread.
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::geometry {

class AffineTransform;

struct BezierCurve {
    Point p0, p1, p2, p3;

    // All four points at (0, 0).
    BezierCurve() = default;
    BezierCurve(const Point& start, const Point& control1, const Point& control2, const Point& end);

    // Fails when a point is not finite.
    void check() const;

    // Halves at t = 0.5 by repeated midpoints.
    void split(BezierCurve& left, BezierCurve& right) const;
    // The parts over [0, t] and [t, 1], each as a cubic over [0, 1].
    void splitAtParam(BezierCurve& left, BezierCurve& right, float t) const;

    float length(float tolerance) const;
    // `distance` is measured along the curve from p0 and must not be negative.
    Point pointAtDistanceAlongCurveFromStart(float distance, float tolerance) const;
    Point pointAtPercentAlongCurveFromStart(float fraction, float tolerance) const;

    bool isPointAlongBezier(const Point& point, float tolerance) const;
    // True when some part of the curve passes nearer than `maximumDistance`; `parameter` (when given)
    // receives the parameter of the nearest part found.
    bool findParamAlongBezierForPoint(const Point& point, float resolution, float maximumDistance,
                                      float* parameter) const;

    // The four points mapped like points (m8 and m9 included).
    BezierCurve transformed(const AffineTransform& t) const;
};

} // namespace Orbel::geometry
