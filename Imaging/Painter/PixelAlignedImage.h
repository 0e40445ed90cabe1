#pragma once
// An image drawn pixel for pixel, where the painter's transform maps the image's pixels one to one onto
// the device's (a move by whole pixels, upright or turned over), written a row at a time: the raster
// engine takes a straight ARGB32 target, or a turned-over picture, pixel by pixel through its general path.
// Onto a premultiplied target the words are the engine's; onto a straight one an opaque picture's are, and a
// premultiplied picture's translucent pixels over opaque or clear ones are blended at 8 bits a channel
// (the engine blends at 16), within one level of the engine's. Any thread; the images must not be drawn
// into elsewhere meanwhile.
#include <QImage>
#include <QRectF>

class QPainter;

namespace Orbel::Imaging {

// The raster painter's drawImage(sourceRect, image, sourceRect) for a painter on a straight or
// premultiplied ARGB32 image whose clip is the device rectangle `clip` (whole pixels; the painter's own clip
// is not read), at full opacity, drawing over or in place, its transform a whole-pixel move (rows mirrored
// or not; mirrored only unsmoothed), the source rectangle whole pixels and the image of 32-bit colour
// (straight, premultiplied or RGB32). Onto a straight target, rows of the image are written here while they
// are opaque, or premultiplied with their translucent pixels over opaque or clear ones (or drawn in place),
// and the engine draws the rows from the first that is neither. False, writing nothing, otherwise (also
// where the first row is neither).
bool drawPixelAlignedImage(QPainter& painter, const QImage& image, const QRectF& sourceRect, const QRectF& clip);

} // namespace Orbel::Imaging
