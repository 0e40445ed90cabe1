#pragma once
// Fills of whole-pixel rectangles that replace the pixels: what the raster and OpenGL shortcuts share, and
// the raster one, which writes the colour straight into the painter's image. The raster engine fills a
// path into a straight-alpha image through its 16-bit-a-channel pipeline; the same pixels cost a plain
// store. Any thread, on the painter's thread.
#include <QColor>
#include <QPainter>
#include <QRect>
#include <QRectF>

#include <cstdint>

namespace Orbel::Imaging {

// The colour a fill of `color` in `mode` leaves, premultiplied as the engines keep their pixels; false
// where the fill blends with what is there (Source with an opaque or fully transparent colour, Clear, or
// SourceOver with an opaque colour replace).
bool replacingFillColour(const QColor& color, QPainter::CompositionMode mode, QColor* result);

// The device rectangle, when its edges lie on whole pixels (within the rasterizer's slack) that an int holds.
bool wholePixelArea(const QRectF& rectangle, QRect* area);

// Fills `rectangle` (in the painter's user space) with `color` in `mode` by storing the colour, and says
// so, where that gives exactly the fill's pixels: the raster engine over a 32-bit image (ARGB32, straight or
// premultiplied, or RGB32 for opaque colours) at one device pixel a pixel, without clip and at full
// opacity; its transform only scales and moves, onto whole-pixel edges; and the mode replaces the pixels.
// False, drawing nothing, anywhere else: the caller fills as usual.
bool fillRasterRectangle(QPainter& painter, const QRectF& rectangle, const QColor& color,
                         QPainter::CompositionMode mode);

// Stores `word` in every pixel of `area` (inside the 32-bit image) in place: a painter's device is never
// detached from its painter.
void storeWordInArea(const QImage& image, const QRect& area, std::uint32_t word);

// The device pixels (inside the image) and the 32-bit word fillRasterRectangle would store, without
// storing it; false where it would refuse.
bool rasterRectangleFill(QPainter& painter, const QRectF& rectangle, const QColor& color,
                         QPainter::CompositionMode mode, QRect* area, std::uint32_t* word);

} // namespace Orbel::Imaging
