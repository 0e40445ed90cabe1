#include "Platform/GL/ReadBackPixels.h"

#include <QImage>

#include <algorithm>
#include <cstdint>

namespace Kinemora::Platform {

namespace {

inline std::uint32_t withinAlpha(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    const std::uint32_t red = std::min((pixel >> 16) & 0xffu, alpha);
    const std::uint32_t green = std::min((pixel >> 8) & 0xffu, alpha);
    const std::uint32_t blue = std::min(pixel & 0xffu, alpha);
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
