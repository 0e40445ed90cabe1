#pragma once
// The inside of a turned blurred drawing in one pass: each device pixel whose whole square lies well inside the
// image (and inside a rectangular clip) taken straight from the source as the raster engine's bilinear
// sampling of the image blurred at its own size would give it, the kernel folded into the sampling's 4 x 4
// taps, with no upright image written and read. The edges stay with the engine (TurnedBlurredImage.h).
// Values and one destination image; any thread.
#include <QImage>
#include <QRect>
#include <QTransform>

#include <vector>

namespace Orbel::Imaging {

// The destination pixels [left, right) of one row.
struct RowSpan {
    int left = 0;
    int right = 0;
};

// The most taps a kernel drawn this way has (its fold with the bilinear pair spans four pixels).
constexpr int kTurnedInsideWidestKernel = 3;

// The pixels of `area` (device rows area.top() to area.bottom(), each span within area's columns) whose squares
// map through `toDevice`'s inverse inside `drawn` shrunk by the kernel's reach and two pixels more: there the
// engine's smoothed drawing covers the pixel whole and reads no pixel the blur mirrors. One span a row
// (empty where none), from area.top(). Empty where the transform has no inverse or a perspective.
std::vector<RowSpan> turnedInsideSpans(const QRect& area, const QTransform& toDevice, const QRectF& drawn,
                                       int kernelSize);

// Writes the spans (rows from `top`) of the straight ARGB32 `destination`: the opaque 32-bit `source` blurred by
// the one-row `kernel` (kTurnedInsideWidestKernel taps at most, none negative, some positive, applied across
// and down with each pass divided by the weights' sum) sampled at each pixel's centre carried back through
// `toDevice` as the raster engine's 16-bit smoothing steps along a row. The spans must lie where
// turnedInsideSpans puts them, on the source's pixels; the source's opacity is not checked.
void drawTurnedBlurredInside(QImage& destination, int top, const std::vector<RowSpan>& spans, const QImage& source,
                             const QTransform& toDevice, const std::vector<int>& kernel);

} // namespace Orbel::Imaging
