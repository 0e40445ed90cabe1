/*
 * Measures, cuts and hit-tests a cubic curve by halving it until short chords can stand in for it.
 * The public methods check the points and then call the recursive helpers, starting at depth 0.
 * Length and distance searches halve through the matrix split at t = 0.5, while the hit test and
 * the nearest-parameter search use the midpoint split. The helpers keep no shared state: remaining
 * distance, best distance so far and depth travel as arguments.
 */
#include "OrbelFoundation/BezierCurve.h"

#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryUtilities.h"

#include <cmath>

namespace Orbel::geometry {

namespace {

// Failed checks of the curve operations are reported under this source name.
constexpr const char* CheckSource = "Imaging/GeometryUtilities";

// Bounds on the recursion, so that a tolerance of zero, a negative one, NaN or a distance past the end
// still ends. The branching recursions (length, hit test, nearest parameter) stop at 2^16 pieces; the
// search for a point at a distance follows one branch and may go deeper, where each piece's length is
// its chord.
constexpr int MaximumDepth = 16;
constexpr int MaximumSearchDepth = 30;

// Works in double because squaring a large float difference could overflow: 1e30 squared does not
// fit a float.
float curveDistanceBetween(const Point& a, const Point& b)
{
    const double dx = double(a.x()) - double(b.x());
    const double dy = double(a.y()) - double(b.y());
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

float chord(const BezierCurve& curve)
{
    return curveDistanceBetween(curve.p0, curve.p3);
}

Point midpoint(const Point& a, const Point& b)
{
    return Point((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
}

// The Bezier basis and its inverse, rows of four.
const Matrix4 BezierBasis = {{{-1, 3, -3, 1}, {3, -6, 3, 0}, {-3, 3, 0, 0}, {1, 0, 0, 0}}};
// Coefficients run from the cube down to the constant, so the second row reads p1 = d + c/3 and
// the last p3 = a + b + c + d.
const Matrix4 InverseBezierBasis = {{{0, 0, 0, 1}, {0, 0, 1.0f / 3, 1}, {0, 1.0f / 3, 2.0f / 3, 1}, {1, 1, 1, 1}}};

BezierCurve applyToControlPoints(const Matrix4& m, const BezierCurve& curve)
{
    const Point points[4] = {curve.p0, curve.p1, curve.p2, curve.p3};
    Point result[4];
    for (int r = 0; r < 4; ++r) {
        float x = 0, y = 0;
        for (int c = 0; c < 4; ++c) {
            x += m.m[r][c] * points[c].x();
            y += m.m[r][c] * points[c].y();
        }
        result[r] = Point(x, y);
    }
    BezierCurve out;
    out.p0 = result[0];
    out.p1 = result[1];
    out.p2 = result[2];
    out.p3 = result[3];
    return out;
}

// Accepts the two half chords once they differ from the whole chord by less than the tolerance.
// For (0,0), (0,4), (4,4), (4,0) the curve's middle is (2,3), so the chord is 4 and the halves sum
// to about 7.21; a tolerance of 1 therefore recurses. The tolerance applies to each piece, not to
// the total.
float lengthAtDepth(const BezierCurve& curve, float tolerance, int depth)
{
    BezierCurve left, right;
    curve.splitAtParam(left, right, 0.5f);
    const float halves = chord(left) + chord(right);
    if (tolerance > std::fabs(chord(curve) - halves) || depth >= MaximumDepth)
        return halves;
    return lengthAtDepth(left, tolerance, depth + 1) + lengthAtDepth(right, tolerance, depth + 1);
}

// Bisects by length: measures the left half, returns the cut point if that is close enough, and
// otherwise descends into the half that holds the distance. A distance past the end keeps going
// right and so closes in on p3.
Point pointAtDistance(const BezierCurve& curve, float distance, float tolerance, int depth)
{
    BezierCurve left, right;
    curve.splitAtParam(left, right, 0.5f);
    // Passing the depth on lets the measurement use up the same bound; starting at 0 here would
    // repeat the full recursion at each level of the search.
    const float leftLength = lengthAtDepth(left, tolerance, depth + 1);
    if (tolerance > std::fabs(leftLength - distance) || depth >= MaximumSearchDepth)
        return left.p3;
    if (leftLength >= distance)
        return pointAtDistance(left, distance, tolerance, depth + 1);
    // The right half starts where the left ends, so its share is what remains: distance 10 with a
    // left length of 6 looks for 4.
    return pointAtDistance(right, distance - leftLength, tolerance, depth + 1);
}

bool isPointAlong(const BezierCurve& curve, const Point& point, float tolerance, int depth)
{
    BezierCurve left, right;
    curve.split(left, right);
    // Flatness has its own fixed limit of 0.01; the caller's tolerance counts only in the line
    // test on the flat piece.
    if (chord(right) + chord(left) - chord(curve) < 0.01f || depth >= MaximumDepth)
        return IsPointAlongLine(point, Line(curve.p0, curve.p3), tolerance);
    return isPointAlong(left, point, tolerance, depth + 1) || isPointAlong(right, point, tolerance, depth + 1);
}

// Carries the best distance found so far and the range [t0, t1] that the piece covers on the full
// curve. A short piece is judged by its chord's midpoint and reported as the middle of its range,
// so [0.5, 0.75] gives 0.625.
float findParam(const BezierCurve& curve, const Point& point, float resolution, float t0, float t1, float best,
                float* parameter, int depth)
{
    if (chord(curve) < resolution || depth >= MaximumDepth) {
        const float d = curveDistanceBetween(point, midpoint(curve.p0, curve.p3));
        // The strict comparison keeps the earlier piece on a tie, and leaves the parameter
        // unwritten when nothing beats the starting value.
        if (d < best) {
            if (parameter)
                *parameter = (t0 + t1) / 2;
            return d;
        }
        return best;
    }
    BezierCurve left, right;
    curve.split(left, right);
    const float middle = (t0 + t1) / 2;
    const float leftBest = findParam(left, point, resolution, t0, middle, best, parameter, depth + 1);
    // The right half must start from the left's result, or a worse piece there could overwrite the
    // better parameter already stored.
    const float rightBest = findParam(right, point, resolution, middle, t1, leftBest, parameter, depth + 1);
    return std::fmin(leftBest, rightBest);
}

} // namespace

BezierCurve::BezierCurve(const Point& start, const Point& control1, const Point& control2, const Point& end)
    : p0(start)
    , p1(control1)
    , p2(control2)
    , p3(end)
{
    check();
}

// The points are public and may change after construction, so the operations call this again
// instead of relying on the constructor.
void BezierCurve::check() const
{
    DoThrowIn(CheckSource, std::isfinite(p0.x()) && std::isfinite(p0.y()));
    DoThrowIn(CheckSource, std::isfinite(p1.x()) && std::isfinite(p1.y()));
    DoThrowIn(CheckSource, std::isfinite(p2.x()) && std::isfinite(p2.y()));
    DoThrowIn(CheckSource, std::isfinite(p3.x()) && std::isfinite(p3.y()));
}

// For x values 0, 0, 4, 4 the midpoints are a = 0, b = 2, c = 4, then d = 1, e = 3, then m = 2,
// giving 0, 0, 1, 2 and 2, 3, 4, 4. The left output must not be this curve, because p3 is read
// after left is written.
void BezierCurve::split(BezierCurve& left, BezierCurve& right) const
{
    check();
    const Point a = midpoint(p0, p1);
    const Point b = midpoint(p1, p2);
    const Point c = midpoint(p2, p3);
    const Point d = midpoint(a, b);
    const Point e = midpoint(b, c);
    const Point m = midpoint(d, e);
    left.p0 = p0;
    left.p1 = a;
    left.p2 = d;
    left.p3 = m;
    right.p0 = m;
    right.p1 = e;
    right.p2 = c;
    right.p3 = p3;
    left.check();
    right.check();
}

// Turns the points into power coefficients, substitutes the new parameter and turns them back into
// points. The left part replaces u by t*u and the right part by t + q*u.
void BezierCurve::splitAtParam(BezierCurve& left, BezierCurve& right, float t) const
{
    check();
    const float q = 1 - t;
    // The power-basis coefficients re-parameterised onto [0, t] and onto [t, 1].
    const Matrix4 toLeft = {{{t * t * t, 0, 0, 0}, {0, t * t, 0, 0}, {0, 0, t, 0}, {0, 0, 0, 1}}};
    // The first column is the expansion of (t + q*u) cubed, from the cube of u down to the
    // constant.
    const Matrix4 toRight = {{{q * q * q, 0, 0, 0},
                              {3 * t * q * q, q * q, 0, 0},
                              {3 * t * t * q, 2 * t * q, q, 0},
                              {t * t * t, t * t, t, 1}}};
    left = applyToControlPoints(MultiplyMatrix4(MultiplyMatrix4(InverseBezierBasis, toLeft), BezierBasis), *this);
    right = applyToControlPoints(MultiplyMatrix4(MultiplyMatrix4(InverseBezierBasis, toRight), BezierBasis), *this);
    left.check();
    right.check();
}

float BezierCurve::length(float tolerance) const
{
    check();
    return lengthAtDepth(*this, tolerance, 0);
}

Point BezierCurve::pointAtDistanceAlongCurveFromStart(float distance, float tolerance) const
{
    check();
    const float position = distance;
    // NaN fails here as well, since it does not compare as at least 0.
    DoThrowIn(CheckSource, position >= 0.0);
    return pointAtDistance(*this, distance, tolerance, 0);
}

// The fraction is a share of the length, not a percentage: 0.5 on a curve of length 10 asks for
// distance 5.
Point BezierCurve::pointAtPercentAlongCurveFromStart(float fraction, float tolerance) const
{
    check();
    const float near = tolerance / 10;
    // With both controls at their end points the curve is a straight line, so plain interpolation
    // replaces the length search.
    if (p1.equalAlmost(p0, near) && p2.equalAlmost(p3, near))
        return Point(p0.x() + (p3.x() - p0.x()) * fraction, p0.y() + (p3.y() - p0.y()) * fraction);
    return pointAtDistanceAlongCurveFromStart(length(tolerance) * fraction, tolerance);
}

bool BezierCurve::isPointAlongBezier(const Point& point, float tolerance) const
{
    check();
    return isPointAlong(*this, point, tolerance, 0);
}

bool BezierCurve::findParamAlongBezierForPoint(const Point& point, float resolution, float maximumDistance,
                                               float* parameter) const
{
    check();
    // The limit serves as the starting best, so a smaller result means that some piece was nearer;
    // otherwise the parameter stays untouched.
    return findParam(*this, point, resolution, 0, 1, maximumDistance, parameter, 0) < maximumDistance;
}

// An affine map of a Bezier is the Bezier of the mapped points, so mapping the four is enough.
BezierCurve BezierCurve::transformed(const AffineTransform& t) const
{
    check();
    BezierCurve result;
    result.p0 = p0.transform(t);
    result.p1 = p1.transform(t);
    result.p2 = p2.transform(t);
    result.p3 = p3.transform(t);
    // Finite points can still overflow in the mapping, hence the second check.
    result.check();
    return result;
}

} // namespace Orbel::geometry
