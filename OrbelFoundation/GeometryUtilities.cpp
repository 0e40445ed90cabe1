/*
 * Measures points against segments and rectangle edges, and builds or applies transforms between
 * rectangles. The segment functions share one projection parameter, 0 at the start and 1 at the
 * end, and each rules out a zero-length segment before asking for it. The edge hit test runs the
 * segment test on four sides, and the bounding box passes each corner through the point transform.
 */
#include "OrbelFoundation/GeometryUtilities.h"

#include "OrbelFoundation/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orbel::geometry {

namespace {

float distanceBetween(const Point& a, const Point& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The parameter of the point's projection onto the line through the segment.
float projection(const Point& point, const Line& line)
{
    // The segment must have length, since its squared length is the divisor. For (0,0)-(10,0) and
    // point (5,3) the result is 50 / 100 = 0.5; values below 0 or above 1 fall beyond an end.
    const float dx = line.end.x() - line.start.x();
    const float dy = line.end.y() - line.start.y();
    return ((point.x() - line.start.x()) * dx + (point.y() - line.start.y()) * dy) / (dx * dx + dy * dy);
}

} // namespace

Matrix4 MultiplyMatrix4(const Matrix4& a, const Matrix4& b)
{
    // A separate result leaves both inputs intact while it fills. Indexing is row first, unlike
    // the column-major GLmatrix floats.
    Matrix4 result;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            result.m[r][c] =
                a.m[r][0] * b.m[0][c] + a.m[r][1] * b.m[1][c] + a.m[r][2] * b.m[2][c] + a.m[r][3] * b.m[3][c];
        }
    }
    return result;
}

float Distance(const Point& point, const Line& line)
{
    const float dx = line.end.x() - line.start.x();
    const float dy = line.end.y() - line.start.y();
    const float length = std::hypot(dx, dy);
    if (length > 0) {
        const float u = projection(point, line);
        if (u >= 0 && u <= 1) {
            // Cross product over length is the perpendicular distance: for (0,0)-(10,0) and (5,3),
            // 30 / 10 = 3.
            const float cross = dx * (point.y() - line.start.y()) - dy * (point.x() - line.start.x());
            return std::fabs(cross) / length;
        }
    }
    // Reached when the projection falls past an end, or when the segment is a single point and
    // both distances agree. Point (13,4) against (0,0)-(10,0) gives 5, measured to the end.
    return std::min(distanceBetween(point, line.start), distanceBetween(point, line.end));
}

bool IsPointAlongLine(const Point& point, const Line& line, float tolerance, float* fraction)
{
    const float dx = line.end.x() - line.start.x();
    const float dy = line.end.y() - line.start.y();
    if (dx == 0 && dy == 0)
        return distanceBetween(point, line.start) < tolerance;
    // Clamping makes the nearest point an end when the projection overshoots, so the hit area is
    // rounded at both ends.
    const float u = std::clamp(projection(point, line), 0.0f, 1.0f);
    const Point onSegment(line.start.x() + u * dx, line.start.y() + u * dy);
    // Strict, so a tolerance of 0 matches nothing; the negated form also rejects NaN. On a miss
    // the caller's fraction stays untouched.
    if (!(distanceBetween(onSegment, point) < tolerance))
        return false;
    if (fraction)
        *fraction = distanceBetween(onSegment, line.start) / std::hypot(dx, dy);
    return true;
}

bool IsPointOnRect(const Point& point, const Rectangle& r, float tolerance)
{
    const float left = r.origin.x(), right = r.origin.x() + r.size.width;
    const float bottom = r.origin.y(), top = r.origin.y() + r.size.height;
    const Line edges[] = {
        Line(Point(left, bottom), Point(left, top)),
        Line(Point(left, top), Point(right, top)),
        Line(Point(right, top), Point(right, bottom)),
        Line(Point(right, bottom), Point(left, bottom)),
    };
    // Only the outline counts: in a 10x10 rectangle at the origin with tolerance 2, (1,5) hits and
    // the centre (5,5) does not.
    for (const Line& edge : edges) {
        if (IsPointAlongLine(point, edge, tolerance))
            return true;
    }
    return false;
}

AffineTransform TransformTranslationToPoint(const Point& point)
{
    AffineTransform t;
    t.translate(point.x(), point.y(), 0);
    return t;
}

AffineTransform TransformFromRectToRect(const Rectangle& from, const Rectangle& to, bool keepAspect)
{
    const Rectangle target = keepAspect ? to.fitToAspectRatio(from.size.width / from.size.height) : to;
    AffineTransform t;
    // The calls act on a point in reverse: from's centre moves to the origin, is scaled there,
    // then moves to the target's centre. Reordering them would scale the offset too. From
    // (0,0,10,10) to (100,100,20,40), corner (10,10) becomes (5,5), then (10,20), then (120,140).
    // With the aspect kept, the target is (100,110,20,20) and both factors are 2.
    t.translate((2 * target.origin.x() + target.size.width) / 2, (2 * target.origin.y() + target.size.height) / 2, 0);
    // Two zero extents would give 0/0, a NaN that spoils the matrix; a factor of 1 stands in.
    const float sx = (from.size.width == 0 && target.size.width == 0) ? 1 : target.size.width / from.size.width;
    const float sy = (from.size.height == 0 && target.size.height == 0) ? 1 : target.size.height / from.size.height;
    t.scale(sx, sy, 1);
    t.translate(-(2 * from.origin.x() + from.size.width) / 2, -(2 * from.origin.y() + from.size.height) / 2, 0);
    return t;
}

Rectangle BoundsOfTransformedRect(const Rectangle& r, const AffineTransform& t)
{
    // All four corners are needed, because a rotation or skew can make a different one the extreme
    // on each side.
    const Point corners[] = {
        Point(r.origin.x(), r.origin.y()),
        Point(r.origin.x() + r.size.width, r.origin.y()),
        Point(r.origin.x(), r.origin.y() + r.size.height),
        Point(r.origin.x() + r.size.width, r.origin.y() + r.size.height),
    };
    // Extremes start inverted so the first corner replaces them. The maximum needs lowest(), as
    // min() for float is a tiny positive number.
    float minX = std::numeric_limits<float>::max(), minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest(), maxY = std::numeric_limits<float>::lowest();
    for (const Point& corner : corners) {
        const Point p = corner.transform(t);
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    return Rectangle(minX, minY, maxX - minX, maxY - minY);
}

} // namespace Orbel::geometry
