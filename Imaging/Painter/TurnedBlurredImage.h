#pragma once
// A blurred opaque image drawn by the raster painter through a transform that turns or shears it: the blur
// folded into a resampling (BlurredScaledImage.h) to an upright image, as much smaller than the image as the
// blur lets it be and never smaller than it is drawn, which the painter then draws through the rest of the
// transform, in place of a blurred copy of the image made at its own size. Any thread; the images must not be
// drawn into elsewhere meanwhile.
#include <QImage>
#include <QRectF>
#include <QTransform>

#include <cstddef>
#include <vector>

class QPainter;

namespace Orbel::Imaging {

// The kernel's spread (its weights' standard deviation) in pixels of the upright image, at least: the
// painter's bilinear drawing of a shrunk upright image then strays from the blurred copy drawn whole by a few
// levels at a hard edge and far less on average (about 55 dB on a photo of fine detail; at half this spread
// 52 dB, and at 1.4 pixels 49 dB on noise). A lighter blur, such as the export's down to a fifth of the
// photo's size, keeps the upright image at the image's own size: within a level of the copy's drawing.
constexpr double kTurnedBlurUprightSigma = 2.0;

// The most taps a kernel folded here has: with the bilinear pair's second, the rows weighed for each upright
// row then fit the fold's vectorised widths (ten at most). A wider one is weighed row by row, slower than the
// blurred copy.
constexpr std::size_t kTurnedBlurWidestKernel = 9;

// The upright image's scale of the image along each axis: enough for the kernel's spread to span
// kTurnedBlurUprightSigma of its pixels, never below the length of the image's axis in device pixels, at
// most 1. Not positive where the transform does not turn or shear (no perspective), is not finite, or the
// kernel spreads nothing.
QSizeF turnedBlurShrink(const QTransform& toDevice, const std::vector<int>& kernel);

// The raster painter's drawImage(sourceRect, blurred, sourceRect) under its present transform and clips,
// `blurred` being the image blurred by the one-row kernel as ImageModel_Convolution's separable passes blur
// it: within a level of that where the upright image keeps the image's size, within the bounds above where
// it is shrunk. Only the part that can show inside `visible` (device pixels, the clips' bounds) is made.
// False, drawing nothing, where the painter does not smooth, where turnedBlurShrink refuses, where the kernel
// is wider than kTurnedBlurWidestKernel, or where the fold refuses (drawBlurredScaledOpaqueImage: a pixel read
// not opaque).
// Into a straight ARGB32 image at full opacity, with the upright image at the image's size, a kernel of
// kTurnedInsideWidestKernel taps at most and a clip that is a rectangle on the device or in the image's space,
// the pixels well inside are sampled in one pass (TurnedBlurredInside.h) and only bands along the edges are
// folded into the upright image and drawn from it: within a level of the whole upright image's drawing.
bool drawTurnedBlurredImage(QPainter& painter, const QImage& image, const QRectF& sourceRect, const QRectF& visible,
                            const std::vector<int>& kernel);

// The same drawing wholly through one upright image of the part that can show.
bool drawTurnedBlurredImageThroughUpright(QPainter& painter, const QImage& image, const QRectF& sourceRect,
                                          const QRectF& visible, const std::vector<int>& kernel);

} // namespace Orbel::Imaging
