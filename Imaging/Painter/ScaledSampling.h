#pragma once
// What the smooth drawings of opaque images through a scale and a move share (ScaledOpaqueImage,
// BlurredScaledImage): the check of a drawing they can do, the bilinear taps of each axis as the raster
// engine samples, and the opacity of the pixels read. Values only; any thread.
#include <QImage>
#include <QRect>
#include <QTransform>

#include <cstdint>
#include <vector>

namespace Orbel::Imaging {

// Sample weights of 12 bits: two rounds of weighing 8-bit channels stay inside 32 bits.
constexpr int kScaledWeightBits = 12;
constexpr std::uint32_t kScaledWeightOne = 1u << kScaledWeightBits;

// The two source pixels (columns or rows) a destination pixel reads along one axis, and the second one's weight.
struct ScaledTap {
    int first;
    int second;
    std::uint32_t weight;
};

// The taps of the columns and rows of a destination area, and the source pixels they read at most.
struct ScaledSampling {
    std::vector<ScaledTap> columns;
    std::vector<ScaledTap> rows;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The bilinear sampling of `area` (device pixels) of the destination from `source` at each pixel's centre
// carried back through `toDevice`, its reads kept inside `sourceBounds`; no taps for an empty area. False
// unless the destination is straight ARGB32, the source of 32-bit colour (straight, premultiplied or
// RGB32), the transform a scale and a move only, the area inside the destination and the bounds meet the
// source.
bool scaledSamplingOf(const QImage& destination, const QRect& area, const QImage& source, const QRect& sourceBounds,
                      const QTransform& toDevice, ScaledSampling* sampling);

// Whether every pixel of the source rectangle [left, right] x [top, bottom] is opaque.
bool isOpaqueArea(const QImage& source, int left, int top, int right, int bottom);

} // namespace Orbel::Imaging
