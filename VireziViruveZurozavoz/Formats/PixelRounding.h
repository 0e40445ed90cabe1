#pragma once
// Pixel counts computed in float from an aspect ratio, made whole safely: a ratio of 0/0 or a value out
// of range gives 0, which the formats ignore as a size.
#include <climits>
#include <cmath>

namespace Orbel::Rendering {

// Truncated toward zero; 0 when not finite or outside int.
inline int truncatedPixels(float value)
{
    if (!std::isfinite(value) || value <= float(INT_MIN) || value >= float(INT_MAX))
        return 0;
    return int(value);
}

// Rounded to the nearest whole pixel, halves up; 0 when not finite or outside int.
inline int roundedPixels(float value)
{
    return truncatedPixels(std::floor(value + 0.5f));
}

} // namespace Orbel::Rendering
