#pragma once
// Small geometry of key-frame rectangles shared by the motion path's parts, in double, stored as floats.
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::MotionFramework {

inline geometry::Point frameCentre(const geometry::Rectangle& frame)
{
    return geometry::Point(float(double(frame.origin.x()) + double(frame.size.width) / 2),
                           float(double(frame.origin.y()) + double(frame.size.height) / 2));
}

inline geometry::Rectangle rectangleCentredOn(const geometry::Point& centre, double width, double height)
{
    return geometry::Rectangle(float(centre.x() - width / 2), float(centre.y() - height / 2), float(width),
                               float(height));
}

inline double interpolated(double from, double to, double fraction)
{
    return from + (to - from) * fraction;
}

} // namespace Orbel::MotionFramework
