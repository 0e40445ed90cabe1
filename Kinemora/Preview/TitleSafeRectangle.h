#pragma once
// The title-safe rectangles that the preview draws and snaps to. Thread contract: any thread.
#include "OrbelFoundation/GeometryPrimitives.h"

// The movie rectangle inset on each side by the fraction of its width and height (worked out in double,
// kept as floats); the preview uses 0.05 and 0.1.
inline Orbel::geometry::Rectangle titleSafeRectangle(const Orbel::geometry::Rectangle& movie, double fraction)
{
    const float dx = float(fraction * movie.size.width);
    const float dy = float(fraction * movie.size.height);
    return Orbel::geometry::Rectangle(movie.origin.x() + dx, movie.origin.y() + dy, movie.size.width - 2 * dx,
                                      movie.size.height - 2 * dy);
}
