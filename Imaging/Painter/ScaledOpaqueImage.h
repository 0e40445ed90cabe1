#pragma once
// Smooth drawing of an opaque image through a scale and a move (mirrored or not) into a straight ARGB32 image,
// done here rather than by the raster engine, whose path for a straight-alpha target converts every pixel
// to 16 bits a channel and back. Only where the image covers every pixel of an axis-aligned area with
// whole-pixel edges, so that each pixel is the bilinear sample alone: the same as the raster engine's,
// within one level from rounding. Any thread; the images must not be drawn into elsewhere meanwhile.
#include "Imaging/Painter/ShrunkLayerReads.h"

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QTransform>

#include <vector>

class QPainter;

namespace Orbel::Imaging {

// Writes the pixels of `area` (device pixels) of the destination, straight ARGB32 (into which the engine
// smooths at 16 bits a channel), from a source of 32-bit colour, straight, premultiplied or RGB32, with
// the bilinear sample of `source` at each pixel's centre carried back through `toDevice` (scale and move
// only), its reads kept inside `sourceBounds` as the raster engine keeps them inside the source rectangle
// it is given. False, writing nothing, unless the transform is such a mapping, the formats are those,
// the area lies in the destination and every pixel read is opaque. With `rowsWritten`, only the area's rows
// in those runs (destination rows) are written.
bool drawScaledOpaqueImage(QImage& destination, const QRect& area, const QImage& source, const QRect& sourceBounds,
                           const QTransform& toDevice, const std::vector<LineRun>* rowsWritten = nullptr);

// The raster painter's drawImage(sourceRect, image, sourceRect) under its present transform, for a
// painter whose clip is the device rectangle `clip` (its own clip unset): drawn with
// drawScaledOpaqueImage where the painter smooths, draws over or in place at full opacity and the image
// covers the whole clipped area. False where it drew nothing and the painter should. With a blur kernel,
// the image blurred by it as drawBlurredScaledOpaqueImage draws it (false where that refuses). With
// `rowsWritten`, only the device rows in those runs are written where it draws.
bool drawImageThroughScale(QPainter& painter, const QImage& image, const QRectF& sourceRect, const QRectF& clip,
                           const std::vector<int>* blurKernel = nullptr,
                           const std::vector<LineRun>* rowsWritten = nullptr);

// The rectangle of a clip path in device space that is one axis-aligned rectangle; false for any other.
bool isRectangularDeviceClip(const QPainterPath& path, QRectF* rectangle);

} // namespace Orbel::Imaging
