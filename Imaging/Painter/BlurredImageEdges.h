#pragma once
// A blurred opaque image drawn onto a raster painter's image where it covers only part of the clip: the
// pixels it covers whole through drawImageThroughScale's folded blur, the rest (its smoothed edges and what
// lies beyond them) by the raster engine from a blurred copy of only the source pixels they read. Any
// thread; the images must not be drawn into elsewhere meanwhile.
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <vector>

class QPainter;

namespace Orbel::Imaging {

// The pixels of `area` (device pixels) that `sourceRect` of the image, carried through `toDevice`, covers
// whole: none of them on a smoothed edge. Empty unless `toDevice` is a scale and a move.
QRect wholeCoveredPixels(const QTransform& toDevice, const QImage& image, const QRectF& sourceRect, const QRect& area);

// The raster painter's drawImage(sourceRect, blurred, sourceRect) under its present transform, `blurred`
// being the image blurred by the one-row kernel as ImageModel_Convolution's separable passes blur it,
// over the pixels of `area` outside `inner` alone: only the source pixels those read are blurred.
void drawBlurredImageAround(QPainter& painter, const QImage& image, const QRectF& sourceRect, const QRect& area,
                            const QRect& inner, const std::vector<int>& kernel);

} // namespace Orbel::Imaging
