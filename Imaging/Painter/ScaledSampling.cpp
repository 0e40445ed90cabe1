/*
 * Works out which source pixels a smooth scaled drawing reads, and with what weights, before any
 * pixel is written. scaledSamplingOf refuses what it cannot handle, then builds one list of taps
 * per axis, which suffices because a scale and a move keep columns and rows independent. It also
 * records the outermost pixels those taps touch, the inclusive span that isOpaqueArea takes.
 * Testing the opacity is a separate call left to the caller.
 */
#include "Imaging/Painter/ScaledSampling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Orbel::Imaging {

namespace {

bool isScaledPixelFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

// Destination pixels [begin, end) of one axis read at (p + 0.5 - move) / scale - 0.5, as the raster
// engine samples, kept inside [low, high).
std::vector<ScaledTap> scaledTaps(int begin, int end, double scale, double move, int low, int high)
{
    // At scale 0.5 and move 0, pixel 0 lands at 0.5 / 0.5 - 0.5 = 0.5: source pixels 0 and 1,
    // weight 2048 of 4096.
    std::vector<ScaledTap> taps;
    taps.reserve(std::size_t(end - begin));
    for (int p = begin; p < end; ++p) {
        const double position = (double(p) + 0.5 - move) / scale - 0.5;
        double whole = std::floor(position);
        auto weight = std::uint32_t(std::lround((position - whole) * double(kScaledWeightOne)));
        // A fraction such as 0.9999 rounds up to the full 4096; stepping to the next pixel keeps
        // weights within 0 to 4095.
        if (weight == kScaledWeightOne) {
            whole += 1;
            weight = 0;
        }
        // Clamped while still double, as a far position may not fit an int. Past an edge both taps
        // name the edge pixel.
        const double first = std::clamp(whole, double(low), double(high - 1));
        const double second = std::clamp(whole + 1, double(low), double(high - 1));
        taps.push_back({int(first), int(second), weight});
    }
    return taps;
}

// Needs at least one tap. Both ends are compared throughout because a mirrored scale makes the
// taps descend.
void spanOf(const std::vector<ScaledTap>& taps, int* low, int* high)
{
    *low = taps.front().first;
    *high = taps.front().first;
    for (const ScaledTap& tap : taps) {
        *low = std::min({*low, tap.first, tap.second});
        *high = std::max({*high, tap.first, tap.second});
    }
}

} // namespace

bool scaledSamplingOf(const QImage& destination, const QRect& area, const QImage& source, const QRect& sourceBounds,
                      const QTransform& toDevice, ScaledSampling* sampling)
{
    // Into other formats the raster engine keeps 8 bits a channel and smooths coarser than this.
    if (destination.format() != QImage::Format_ARGB32 || !isScaledPixelFormat(source.format()))
        return false;
    if (toDevice.type() > QTransform::TxScale || !std::isfinite(toDevice.m11()) || !std::isfinite(toDevice.m22())
        || toDevice.m11() == 0 || toDevice.m22() == 0 || !std::isfinite(toDevice.dx()) || !std::isfinite(toDevice.dy()))
        return false;
    if (!destination.rect().contains(area))
        return false;
    const QRect bounds = sourceBounds & source.rect();
    if (bounds.isEmpty())
        return false;
    *sampling = ScaledSampling();
    // Returns before spanOf, which reads the front of the list.
    if (area.isEmpty())
        return true;
    sampling->columns =
        scaledTaps(area.left(), area.right() + 1, toDevice.m11(), toDevice.dx(), bounds.left(), bounds.right() + 1);
    sampling->rows =
        scaledTaps(area.top(), area.bottom() + 1, toDevice.m22(), toDevice.dy(), bounds.top(), bounds.bottom() + 1);
    spanOf(sampling->columns, &sampling->left, &sampling->right);
    spanOf(sampling->rows, &sampling->top, &sampling->bottom);
    return true;
}

bool isOpaqueArea(const QImage& source, int left, int top, int right, int bottom)
{
    if (source.format() == QImage::Format_RGB32)
        return true;
    std::uint32_t all = 0xffffffffu;
    for (int y = top; y <= bottom; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(source.constScanLine(y));
        for (int x = left; x <= right; ++x)
            all &= row[x];
    }
    // Alpha is the top byte, and the AND keeps it at 255 only if no pixel read had a lower one.
    return (all >> 24) == 0xffu;
}

} // namespace Orbel::Imaging
