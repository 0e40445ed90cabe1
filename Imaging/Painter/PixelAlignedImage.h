#pragma once
// An image drawn pixel for pixel, where the painter's transform maps the image's pixels one to one onto
// the device's (a move by whole pixels, upright or turned over): the words the raster engine writes for
// drawImage(sourceRect, image, sourceRect), written a row at a time. The engine takes a straight ARGB32
// target, or a turned-over picture, pixel by pixel through its general path. Any thread; the images must
// not be drawn into elsewhere meanwhile.
#include <QImage>
#include <QRectF>

class QPainter;

namespace Orbel::Imaging {

// For a raster painter on a straight or premultiplied ARGB32 image whose clip is the device rectangle `clip`
// (whole pixels; the painter's own clip is not read), at full opacity, drawing over or in place, its transform
// a whole-pixel move (rows mirrored or not; mirrored only unsmoothed), the source rectangle whole pixels and
// the image of 32-bit colour (straight, premultiplied or RGB32), opaque where it is drawn onto a straight
// target (which the engine blends at 16 bits a channel): writes the pixels the engine would. False, writing
// nothing, otherwise.
bool drawPixelAlignedImage(QPainter& painter, const QImage& image, const QRectF& sourceRect, const QRectF& clip);

} // namespace Orbel::Imaging
