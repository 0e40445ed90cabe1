#pragma once
// One pixel of the pixel operations: 0xAARRGGBB, colour channels straight (not multiplied by alpha).
#include <cstdint>

class QString;

namespace Orbel::Imaging {

using RGBA = std::uint32_t;

constexpr int alphaOf(RGBA pixel)
{
    return static_cast<int>(pixel >> 24);
}
constexpr int redOf(RGBA pixel)
{
    return static_cast<int>((pixel >> 16) & 0xffu);
}
constexpr int greenOf(RGBA pixel)
{
    return static_cast<int>((pixel >> 8) & 0xffu);
}
constexpr int blueOf(RGBA pixel)
{
    return static_cast<int>(pixel & 0xffu);
}

// Channels 0 to 255 each.
constexpr RGBA makeRGBA(int alpha, int red, int green, int blue)
{
    return (static_cast<RGBA>(alpha) << 24) | (static_cast<RGBA>(red) << 16) | (static_cast<RGBA>(green) << 8)
        | static_cast<RGBA>(blue);
}

// "A:<alpha> R:<red> G:<green> B:<blue>" in decimal, for diagnostics.
QString fuuuuu(unsigned long pixel);

} // namespace Orbel::Imaging
