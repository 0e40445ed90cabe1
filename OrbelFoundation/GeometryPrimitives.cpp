/*
 * Implements the arithmetic and comparisons of float points, sizes and rectangles. Rectangle tests
 * derive the far edges as origin plus size on each call, so results depend on the sign of the size
 * and on whether an edge counts as inside. The tests do not normalise a negative size; the union
 * alone gives it a special meaning. Size and rectangle comparisons build on the per-axis point and
 * size checks, while the point proximity tests share one distance function.
 */
#include "OrbelFoundation/GeometryPrimitives.h"

#include "OrbelFoundation/AffineTransform.h"

#include <QSize>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace Orbel::geometry {

namespace {

// Zero is not null: an empty rectangle still has a position and takes part in a union.
bool isNull(const Rectangle& r)
{
    return r.size.width < 0 || r.size.height < 0;
}

} // namespace

Point Point::transform(const AffineTransform& t) const
{
    const float* m = t.matrixFloats();
    return Point(m[0] * m_x + m[4] * m_y + m[8] + m[12], m[1] * m_x + m[5] * m_y + m[9] + m[13]);
}

// Compares each axis separately and includes the limit, so with tolerance 1 the points (0,0) and
// (1,1) match although they lie about 1.41 apart.
bool Point::equalAlmost(const Point& other, float tolerance) const
{
    return std::fabs(m_x - other.m_x) <= tolerance && std::fabs(m_y - other.m_y) <= tolerance;
}

bool Point::isNear(const Point& other, float tolerance) const
{
    return IsPointNear(*this, other, tolerance);
}

bool Point::isWithinRadius(const Point& other, float radius) const
{
    return IsPointNear(*this, other, radius);
}

bool IsPointNear(const Point& a, const Point& b, float tolerance)
{
    // Subtracting and squaring in double keeps large float coordinates from overflowing or losing
    // digits before the root is taken.
    const double dx = double(a.x()) - double(b.x());
    const double dy = double(a.y()) - double(b.y());
    const float distance = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    // The comparison is strict: with tolerance 2, a distance of 2.4 passes and 2.5 does not.
    return distance < tolerance + 0.5f;
}

Size Size::transform(const AffineTransform& t) const
{
    const Point p = Point(width, height).transform(t);
    return Size(p.x(), p.y());
}

bool Size::equalAlmost(const Size& other, float tolerance) const
{
    return std::fabs(width - other.width) <= tolerance && std::fabs(height - other.height) <= tolerance;
}

Size makeSize(const QSize& size)
{
    return Size(static_cast<float>(size.width()), static_cast<float>(size.height()));
}

bool Rectangle::contains(const Point& p) const
{
    // Half-open edges let neighbours share a border without both claiming a point: for x from 0 to
    // 10, x = 0 is inside and x = 10 belongs to the next one. A zero width or height therefore
    // contains nothing.
    return p.x() >= origin.x() && p.y() >= origin.y() && p.x() < origin.x() + size.width
        && p.y() < origin.y() + size.height;
}

bool Rectangle::contains1(const Point& p) const
{
    return p.x() >= origin.x() && p.y() >= origin.y() && p.x() <= origin.x() + size.width
        && p.y() <= origin.y() + size.height;
}

bool Rectangle::contains(const Rectangle& other) const
{
    // Both corners of the other rectangle are tested on both axes, so one with a negative size is
    // handled as well. If this rectangle has a negative size, no value fits between its edges and
    // the answer is false.
    const float left = origin.x(), right = origin.x() + size.width;
    const float bottom = origin.y(), top = origin.y() + size.height;
    const float otherRight = other.origin.x() + other.size.width;
    const float otherTop = other.origin.y() + other.size.height;
    return other.origin.x() >= left && other.origin.x() <= right && otherRight >= left && otherRight <= right
        && other.origin.y() >= bottom && other.origin.y() <= top && otherTop >= bottom && otherTop <= top;
}

bool Rectangle::intersects(const Rectangle& other) const
{
    const float left = std::max(origin.x(), other.origin.x());
    const float right = std::min(origin.x() + size.width, other.origin.x() + other.size.width);
    const float bottom = std::max(origin.y(), other.origin.y());
    const float top = std::min(origin.y() + size.height, other.origin.y() + other.size.height);
    // Strict comparison means a rectangle of zero width or height intersects nothing, even when it
    // lies inside the other.
    return left < right && bottom < top;
}

Rectangle Rectangle::unionRectangle(const Rectangle& other) const
{
    // Null operands are dropped before any edges are computed. Two nulls give a zero rectangle,
    // which is itself not null: a later union with (5,5,2,2) yields (0,0,7,7), reaching back to
    // the origin.
    if (isNull(*this) && isNull(other))
        return Rectangle(0, 0, 0, 0);
    if (isNull(*this))
        return other;
    if (isNull(other))
        return *this;
    const float left = std::min(origin.x(), other.origin.x());
    const float bottom = std::min(origin.y(), other.origin.y());
    const float right = std::max(origin.x() + size.width, other.origin.x() + other.size.width);
    const float top = std::max(origin.y() + size.height, other.origin.y() + other.size.height);
    return Rectangle(left, bottom, right - left, top - bottom);
}

Rectangle Rectangle::fitToAspectRatio(float ratio) const
{
    Rectangle result = *this;
    // Only the dimension that is too long shrinks, and half the surplus moves the origin. For
    // 200x100, ratio 1 gives 100x100 shifted 50 in x; ratio 4 gives 200x50 shifted 25 in y.
    if (size.width > size.height * ratio) {
        result.size.width = size.height * ratio;
        const float half = static_cast<float>((size.width - result.size.width) / 2.0);
        result.origin = Point(origin.x() + half, origin.y());
    } else {
        result.size.height = size.width / ratio;
        const float half = static_cast<float>((size.height - result.size.height) / 2.0);
        result.origin = Point(origin.x(), origin.y() + half);
    }
    return result;
}

Rectangle Rectangle::inset(float d) const
{
    // Twice the distance comes off each dimension because both sides move. A negative distance
    // grows the rectangle; insetting 10x10 by 6 leaves -2x-2, which a union then ignores.
    return Rectangle(origin.x() + d, origin.y() + d, size.width - 2 * d, size.height - 2 * d);
}

bool Rectangle::equalAlmost(const Rectangle& other, float tolerance) const
{
    return origin.equalAlmost(other.origin, tolerance) && size.equalAlmost(other.size, tolerance);
}

Rectangle MidRect(const Rectangle& a, const Rectangle& b)
{
    return Rectangle((a.origin.x() + b.origin.x()) / 2, (a.origin.y() + b.origin.y()) / 2,
                     (a.size.width + b.size.width) / 2, (a.size.height + b.size.height) / 2);
}

std::ostream& operator<<(std::ostream& stream, const Rectangle& r)
{
    return stream << "{{" << r.origin.x() << "," << r.origin.y() << "},{" << r.size.width << "," << r.size.height
                  << "}}";
}

} // namespace Orbel::geometry
