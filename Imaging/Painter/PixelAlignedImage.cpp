#include "Imaging/Painter/PixelAlignedImage.h"

#include "Imaging/Painter/PainterSupport.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRgb>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Orbel::Imaging {

namespace {

bool isWholePixelRect(const QRectF& r)
{
    return r.x() == std::round(r.x()) && r.y() == std::round(r.y()) && r.width() == std::round(r.width())
        && r.height() == std::round(r.height());
}

bool isWordFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

// The engine's product of each premultiplied channel and an alpha, rounded.
inline QRgb multipliedBy(QRgb x, std::uint32_t a)
{
    std::uint32_t t = (x & 0xff00ffu) * a;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    std::uint32_t u = ((x >> 8) & 0xff00ffu) * a;
    u = (u + ((u >> 8) & 0xff00ffu) + 0x800080u);
    u &= 0xff00ff00u;
    return t | u;
}

bool isOpaqueRow(const QRgb* row, int count)
{
    QRgb all = 0xffffffffu;
    for (int i = 0; i < count; ++i)
        all &= row[i];
    return qAlpha(all) == 255;
}

// One image row premultiplied, as the engine fetches it.
const QRgb* fetchedRow(const QRgb* from, int count, QImage::Format source, QRgb* buffer)
{
    if (source == QImage::Format_ARGB32_Premultiplied)
        return from;
    for (int i = 0; i < count; ++i)
        buffer[i] = source == QImage::Format_RGB32 ? from[i] | 0xff000000u : qPremultiply(from[i]);
    return buffer;
}

// The engine's source over onto a premultiplied row.
void writePremultipliedRow(const QRgb* source, QRgb* to, int count)
{
    for (int i = 0; i < count; ++i) {
        const QRgb s = source[i];
        if (s >= 0xff000000u)
            to[i] = s;
        else if (s != 0)
            to[i] = s + multipliedBy(to[i], qAlpha(~s));
    }
}

// The same onto a straight row whose pixels under translucent ones are opaque or clear (the blend is
// then exact at 8 bits a channel but for the rounding of the straight colours).
void writeStraightRow(const QRgb* source, QRgb* to, int count, bool over)
{
    for (int i = 0; i < count; ++i) {
        const QRgb s = source[i];
        if (s >= 0xff000000u)
            to[i] = s;
        else if (!over || qAlpha(to[i]) == 0)
            to[i] = qUnpremultiply(s);
        else if (s != 0)
            to[i] = s + multipliedBy(to[i], qAlpha(~s));
    }
}

// Whether each translucent pixel of a premultiplied row lies over an opaque or a clear one.
bool liesOverOpaqueOrClear(const QRgb* source, const QRgb* destination, int count)
{
    for (int i = 0; i < count; ++i) {
        const int alpha = qAlpha(source[i]);
        const int under = qAlpha(destination[i]);
        if (alpha != 0 && alpha != 255 && under != 0 && under != 255)
            return false;
    }
    return true;
}

// The engine's drawing of the image, inside the device rectangle `rows` only.
void drawRowsByEngine(QPainter& painter, const QImage& image, const QRectF& sourceRect, const QRect& rows)
{
    painter.save();
    painter.setClipRect(painter.combinedTransform().inverted().mapRect(QRectF(rows)), Qt::IntersectClip);
    painter.drawImage(sourceRect, image, sourceRect);
    painter.restore();
}

} // namespace

bool drawPixelAlignedImage(QPainter& painter, const QImage& image, const QRectF& sourceRect, const QRectF& clip)
{
    const QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = painter.device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devType() != QInternal::Image)
        return false;
    auto& destination = *static_cast<QImage*>(device);
    const QImage::Format target = destination.format();
    if ((target != QImage::Format_ARGB32 && target != QImage::Format_ARGB32_Premultiplied)
        || destination.devicePixelRatio() != 1.0 || !isWordFormat(image.format()) || painter.opacity() != 1.0)
        return false;
    const QPainter::CompositionMode mode = painter.compositionMode();
    if (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source)
        return false;
    const QTransform toDevice = painter.combinedTransform();
    if (!isPixelAlignedTransform(toDevice) || toDevice.m11() != 1.0 || !isWholePixelRect(sourceRect))
        return false;
    // Smoothed, the engine samples a mirrored image a hair off the pixel centres.
    const bool turned = toDevice.m22() < 0;
    if (turned && painter.testRenderHint(QPainter::SmoothPixmapTransform))
        return false;

    if (!isWholePixelRect(clip))
        return false;
    QRect area = destination.rect() & clip.toRect();
    // The part of the source rectangle the image holds, on the device.
    const QRect drawn = sourceRect.toRect() & image.rect();
    area &= toDevice.mapRect(QRectF(drawn)).toRect();
    if (area.isEmpty())
        return true;

    const int dx = int(toDevice.dx());
    const int dy = int(toDevice.dy());
    const auto rowOf = [&](int y) {
        const int row = turned ? dy - 1 - y : y - dy;
        return reinterpret_cast<const QRgb*>(image.constScanLine(row)) + (area.left() - dx);
    };
    const bool opaque = image.format() == QImage::Format_RGB32;
    const bool over = mode == QPainter::CompositionMode_SourceOver && !opaque;
    // The destination is the painter's device: written in place, never detached from it.
    uchar* const bits = const_cast<uchar*>(destination.constBits());
    const auto bytesPerLine = std::size_t(destination.bytesPerLine());
    const auto destinationRow = [&](int y) {
        return reinterpret_cast<QRgb*>(bits + std::size_t(y) * bytesPerLine) + area.left();
    };
    // A straight target the engine blends at 16 bits a channel: only opaque rows, or premultiplied ones whose
    // translucent pixels lie over opaque or clear ones, are drawn here; from the first row that is neither
    // on, the engine draws the rest.
    const bool straight = target == QImage::Format_ARGB32;
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    const std::size_t bytes = std::size_t(area.width()) * sizeof(QRgb);
    std::vector<QRgb> buffer(std::size_t(area.width()));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* from = rowOf(y);
        QRgb* to = destinationRow(y);
        if (opaque) {
            std::memcpy(to, fetchedRow(from, area.width(), image.format(), buffer.data()), bytes);
            continue;
        }
        if (straight) {
            if (premultiplied && (!over || liesOverOpaqueOrClear(from, to, area.width()))) {
                writeStraightRow(from, to, area.width(), over);
                continue;
            }
            if (!premultiplied && isOpaqueRow(from, area.width())) {
                std::memcpy(to, from, bytes);
                continue;
            }
            if (y == area.top())
                return false;
            drawRowsByEngine(painter, image, sourceRect, QRect(area.left(), y, area.width(), area.bottom() + 1 - y));
            return true;
        }
        if (isOpaqueRow(from, area.width())) {
            // Opaque, it replaces the row.
            std::memcpy(to, from, bytes);
            continue;
        }
        const QRgb* source = fetchedRow(from, area.width(), image.format(), buffer.data());
        if (over)
            writePremultipliedRow(source, to, area.width());
        else
            std::memcpy(to, source, bytes);
    }
    return true;
}

} // namespace Orbel::Imaging
