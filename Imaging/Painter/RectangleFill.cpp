/*
 * Decides whether a rectangle fill can become a plain store of one 32-bit word, and does that
 * store. rasterRectangleFill makes the tests and yields the pixel area and the word;
 * fillRasterRectangle passes both on to storeWordInArea, which checks nothing itself.
 * replacingFillColour settles the colour and wholePixelArea the edges. A function that answers
 * false leaves its output arguments as they were.
 */
#include "Imaging/Painter/RectangleFill.h"

#include <QImage>
#include <QPaintEngine>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Orbel::Imaging {

namespace {

// Edges within this of a whole pixel count as on it (the rasterizer's finest step is 1/64).
constexpr double kFillEdgeSlack = 1.0 / 256.0;

// On a whole pixel, and far inside what an int holds.
bool isWholeFillEdge(double value)
{
    // The magnitude bound leaves room for the rounding, the minus one and the width, at most 2^30,
    // to fit an int. NaN fails the comparison and so is refused.
    return std::abs(value) <= double(1 << 29) && std::abs(value - std::round(value)) <= kFillEdgeSlack;
}

} // namespace

bool replacingFillColour(const QColor& color, QPainter::CompositionMode mode, QColor* result)
{
    const bool opaque = color.alpha() == 255;
    const bool transparent = color.alpha() == 0;
    if (mode == QPainter::CompositionMode_Clear || (mode == QPainter::CompositionMode_Source && transparent)) {
        *result = QColor(0, 0, 0, 0);
        return true;
    }
    if ((mode == QPainter::CompositionMode_Source || mode == QPainter::CompositionMode_SourceOver) && opaque) {
        *result = color;
        return true;
    }
    return false;
}

bool wholePixelArea(const QRectF& rectangle, QRect* area)
{
    // Normalizing puts left before right even for a negative width. The QRect below takes
    // inclusive corners, hence the minus one: edges 2.001 and 5 give columns 2 to 4, three pixels.
    // Equal edges give an empty QRect.
    const QRectF r = rectangle.normalized();
    if (!isWholeFillEdge(r.left()) || !isWholeFillEdge(r.top()) || !isWholeFillEdge(r.right())
        || !isWholeFillEdge(r.bottom()))
        return false;
    *area = QRect(QPoint(int(std::lround(r.left())), int(std::lround(r.top()))),
                  QPoint(int(std::lround(r.right())) - 1, int(std::lround(r.bottom())) - 1));
    return true;
}

bool rasterRectangleFill(QPainter& painter, const QRectF& rectangle, const QColor& color,
                         QPainter::CompositionMode mode, QRect* area, std::uint32_t* word)
{
    const QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = painter.device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devType() != QInternal::Image
        || painter.hasClipping() || painter.opacity() != 1.0)
        return false;
    const auto& image = *static_cast<const QImage*>(device);
    const QImage::Format format = image.format();
    if (image.devicePixelRatio() != 1.0
        || (format != QImage::Format_ARGB32 && format != QImage::Format_ARGB32_Premultiplied
            && format != QImage::Format_RGB32))
        return false;
    QColor replaced;
    // An RGB32 pixel keeps 0xff in its unused alpha byte, so the zero word of a clear must not be
    // stored there.
    if (!replacingFillColour(color, mode, &replaced) || (format == QImage::Format_RGB32 && replaced.alpha() != 255))
        return false;
    const QTransform toDevice = painter.combinedTransform();
    QRect filled;
    // QTransform's types are ordered, so anything above TxScale rotates, shears or projects, and
    // the mapped rectangle would only be the bounds of the filled shape.
    if (toDevice.type() > QTransform::TxScale || !wholePixelArea(toDevice.mapRect(rectangle), &filled))
        return false;
    // Cut to the image, since the store has no bounds check. A fill wholly outside leaves an empty
    // area, which still counts as success.
    filled &= image.rect();
    // A paint of part of the device clips to that part.
    const QRegion systemClip = engine->systemClip();
    // An empty system clip means there is none. Otherwise a single pixel of the fill outside it
    // refuses the whole fill, as the store cannot clip.
    if (!filled.isEmpty() && !systemClip.isEmpty() && !(QRegion(filled) - systemClip).isEmpty())
        return false;
    *area = filled;
    // Opaque or zero: the same word in every 32-bit format.
    *word = replaced.alpha() == 0 ? 0u : replaced.rgba();
    return true;
}

bool fillRasterRectangle(QPainter& painter, const QRectF& rectangle, const QColor& color,
                         QPainter::CompositionMode mode)
{
    QRect area;
    std::uint32_t word = 0;
    if (!rasterRectangleFill(painter, rectangle, color, mode, &area, &word))
        return false;
    // Nothing to store, but the fill is done: false would make the caller draw it again.
    if (area.isEmpty())
        return true;
    storeWordInArea(*static_cast<const QImage*>(painter.device()), area, word);
    return true;
}

void storeWordInArea(const QImage& image, const QRect& area, std::uint32_t word)
{
    uchar* const bits = const_cast<uchar*>(image.constBits());
    const auto bytesPerLine = std::size_t(image.bytesPerLine());
    // bottom() is the last row itself, so the loop includes it.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(bits + std::size_t(y) * bytesPerLine) + area.left();
        std::fill(row, row + area.width(), word);
    }
}

} // namespace Orbel::Imaging
