/*
 * Compares points, sizes and rectangles component by component within a tolerance, the rectangle
 * check building on the other two.
 */
#include "AlmostEqual.h"

#include <cmath>

namespace {

// The comparison is strict, so a tolerance of 0 rejects even equal values, and a NaN is never
// close.
bool closer(float a, float b, float tolerance)
{
    return std::fabs(a - b) < tolerance;
}

} // namespace

bool EqualPointsAlmost(const Orbel::geometry::Point& a, const Orbel::geometry::Point& b, float tolerance)
{
    return closer(a.x(), b.x(), tolerance) && closer(a.y(), b.y(), tolerance);
}

bool EqualSizesAlmost(const Orbel::geometry::Size& a, const Orbel::geometry::Size& b, float tolerance)
{
    return closer(a.width, b.width, tolerance) && closer(a.height, b.height, tolerance);
}

bool EqualRectsAlmost(const Orbel::geometry::Rectangle& a, const Orbel::geometry::Rectangle& b, float tolerance)
{
    return EqualPointsAlmost(a.origin, b.origin, tolerance) && EqualSizesAlmost(a.size, b.size, tolerance);
}
