#include "Platform/GL/ReadBackPixels.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Kinemora::Platform {

namespace {

// The pixel's red, green, blue and alpha bytes as an ARGB word, each colour at most its alpha.
inline std::uint32_t withinAlpha(std::uint32_t pixel)
{
    unsigned char bytes[4];
    std::memcpy(bytes, &pixel, 4);
    const std::uint32_t alpha = bytes[3];
    const std::uint32_t red = std::min<std::uint32_t>(bytes[0], alpha);
    const std::uint32_t green = std::min<std::uint32_t>(bytes[1], alpha);
    const std::uint32_t blue = std::min<std::uint32_t>(bytes[2], alpha);
    return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

} // namespace

void holdWithinAlpha(QImage& pixels)
{
    const int width = pixels.width();
    for (int y = 0; y < pixels.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = withinAlpha(row[x]);
    }
}

void turnOverAsPremultiplied(QImage& pixels)
{
    const int width = pixels.width();
    const int height = pixels.height();
    for (int top = 0, bottom = height - 1; top <= bottom; ++top, --bottom) {
        auto* upper = reinterpret_cast<std::uint32_t*>(pixels.scanLine(top));
        auto* lower = reinterpret_cast<std::uint32_t*>(pixels.scanLine(bottom));
        for (int x = 0; x < width; ++x) {
            const std::uint32_t was = upper[x];
            upper[x] = withinAlpha(lower[x]);
            lower[x] = withinAlpha(was);
        }
    }
}

} // namespace Kinemora::Platform
