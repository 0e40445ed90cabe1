#pragma once
// The clamp of the pixel operations: below 0 (and NaN) gives 0, above 255 gives 255, otherwise the value
// truncated toward zero. Written out because converting NaN or an out-of-range float to int is undefined.

namespace Orbel::Imaging {

template <class Real>
inline int clampChannel(Real value)
{
    if (!(value >= Real(0)))
        return 0;
    if (value > Real(255))
        return 255;
    return static_cast<int>(value);
}

} // namespace Orbel::Imaging
