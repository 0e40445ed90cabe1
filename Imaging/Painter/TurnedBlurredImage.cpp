#include "Imaging/Painter/TurnedBlurredImage.h"

#include "Imaging/Painter/BlurredScaledImage.h"
#include "Imaging/Painter/RectanglePath.h"
#include "Imaging/Painter/ScaledSampling.h"
#include "Imaging/Painter/TurnedBlurredInside.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace Orbel::Imaging {

namespace {

// The standard deviation of the kernel's weights about its centre, in pixels; 0 for none.
double kernelSigma(const std::vector<int>& kernel)
{
    const double centre = double(kernel.size() / 2);
    double sum = 0;
    double moment = 0;
    for (std::size_t i = 0; i < kernel.size(); ++i) {
        sum += kernel[i];
        moment += kernel[i] * (double(i) - centre) * (double(i) - centre);
    }
    return sum > 0 && moment > 0 ? std::sqrt(moment / sum) : 0.0;
}

// Rows of device pixels the engine draws at a time around the inside: few enough for the upright part of each
// to stay small along a slanted edge.
constexpr int kEdgeBandRows = 16;

constexpr double kClipTolerance = 1e-3;

// The painter's clip where it is a rectangle on the device or one in the image's own space (turned with it):
// what it keeps of the device and of the image; false where it is another shape.
bool rectangularClipOf(const QPainter& painter, const QTransform& toImage, QRectF* onDevice, QRectF* inImage)
{
    const QPaintDevice* device = painter.device();
    *onDevice = QRectF(0, 0, device->width(), device->height());
    *inImage = toImage.mapRect(*onDevice);
    if (!painter.hasClipping())
        return true;
    // The clip comes back through the inverse of the transform, and was set in single precision: a rectangle
    // within a thousandth of a pixel (the inside keeps well clear of its edges).
    const QPainterPath path = painter.combinedTransform().map(painter.clipPath());
    if (isRectanglePath(path, QTransform(), kClipTolerance)) {
        *onDevice &= path.boundingRect();
        return true;
    }
    const QPainterPath imagePath = toImage.map(path);
    if (!isRectanglePath(imagePath, QTransform(), kClipTolerance))
        return false;
    *inImage &= imagePath.boundingRect();
    return true;
}

bool foldsInside(const QPainter& painter, const QImage& image, const std::vector<int>& kernel)
{
    const QPaintDevice* device = painter.device();
    if (device->devType() != QInternal::Image || static_cast<const QImage*>(device)->format() != QImage::Format_ARGB32)
        return false;
    if (painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver
        || painter.viewTransformEnabled())
        return false;
    const QImage::Format format = image.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (kernel.size() > std::size_t(kTurnedInsideWidestKernel) || kernel.size() % 2 == 0)
        return false;
    int sum = 0;
    for (const int weight : kernel) {
        if (weight < 0)
            return false;
        sum += weight;
    }
    return sum > 0;
}

// The columns [left, right) of the device the drawn rectangle's outline can touch in rows [top, bottom).
bool outlineColumns(const QPolygonF& outline, int top, int bottom, int* left, int* right)
{
    double low = 0;
    double high = 0;
    bool any = false;
    const auto include = [&](double x) {
        low = any ? std::min(low, x) : x;
        high = any ? std::max(high, x) : x;
        any = true;
    };
    for (int i = 0; i < outline.size(); ++i) {
        QPointF a = outline[i];
        QPointF b = outline[(i + 1) % outline.size()];
        if (a.y() > b.y())
            std::swap(a, b);
        const double from = std::max(a.y(), double(top));
        const double to = std::min(b.y(), double(bottom));
        if (from > to)
            continue;
        if (b.y() == a.y()) {
            include(a.x());
            include(b.x());
            continue;
        }
        for (const double y : {from, to})
            include(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()));
    }
    if (!any)
        return false;
    *left = int(std::floor(low)) - 1;
    *right = int(std::ceil(high)) + 1;
    return true;
}

// Upright pixels kept beyond those the visible part reads: the painter's smoothing reads one more.
constexpr int kUprightMargin = 2;

// The part of the image at its own size the whole drawing through one upright image makes for `visible`: what
// can show, with the margin the smoothing reads, inside the image rounded outward.
QRect uprightPart(const QTransform& toImage, const QRectF& drawn, const QRectF& visible)
{
    const QRectF shown = toImage.mapRect(visible) & drawn;
    if (shown.isEmpty())
        return QRect();
    return shown.toAlignedRect().adjusted(-kUprightMargin, -kUprightMargin, kUprightMargin, kUprightMargin)
        & drawn.toAlignedRect();
}

// What the device rectangle `band` reads of `upright` (the image's `part` at its size) folded into it.
bool foldBand(const QTransform& toImage, const QImage& image, const QRectF& drawn, const QRect& part, QImage& upright,
              const QRectF& visible, const QRect& band, const std::vector<int>& kernel)
{
    const QRect read = uprightPart(toImage, drawn, visible & QRectF(band)) & part;
    if (read.isEmpty())
        return true;
    return drawBlurredScaledOpaqueImage(upright, read.translated(-part.topLeft()), image, drawn.toAlignedRect(),
                                        QTransform::fromTranslate(-part.left(), -part.top()), kernel);
}

} // namespace

QSizeF turnedBlurShrink(const QTransform& toDevice, const std::vector<int>& kernel)
{
    const QTransform::TransformationType type = toDevice.type();
    if (type != QTransform::TxRotate && type != QTransform::TxShear)
        return QSizeF();
    const double alongX = std::hypot(toDevice.m11(), toDevice.m12());
    const double alongY = std::hypot(toDevice.m21(), toDevice.m22());
    if (!std::isfinite(alongX) || !std::isfinite(alongY) || !std::isfinite(toDevice.dx())
        || !std::isfinite(toDevice.dy()) || alongX == 0 || alongY == 0)
        return QSizeF();
    const double sigma = kernelSigma(kernel);
    if (!(sigma > 0))
        return QSizeF();
    const double finest = kTurnedBlurUprightSigma / sigma;
    return QSizeF(std::min(1.0, std::max(finest, alongX)), std::min(1.0, std::max(finest, alongY)));
}

bool drawTurnedBlurredImageThroughUpright(QPainter& painter, const QImage& image, const QRectF& sourceRect,
                                          const QRectF& visible, const std::vector<int>& kernel)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !(painter.renderHints() & QPainter::SmoothPixmapTransform)
        || kernel.size() > kTurnedBlurWidestKernel)
        return false;
    const QTransform toDevice = painter.combinedTransform();
    const QSizeF shrink = turnedBlurShrink(toDevice, kernel);
    if (!(shrink.width() > 0))
        return false;
    bool invertible = false;
    const QTransform toImage = toDevice.inverted(&invertible);
    if (!invertible)
        return false;

    // The part that can show, shrunk, with the margin the smoothing reads, inside the whole image shrunk.
    const QRectF drawn = sourceRect & QRectF(image.rect());
    const QRectF shown = toImage.mapRect(visible) & drawn;
    if (drawn.isEmpty() || shown.isEmpty())
        return true;
    const QTransform toShrunk = QTransform::fromScale(shrink.width(), shrink.height());
    const QRect part = toShrunk.mapRect(shown).toAlignedRect().adjusted(-kUprightMargin, -kUprightMargin,
                                                                        kUprightMargin, kUprightMargin)
        & toShrunk.mapRect(drawn).toAlignedRect();
    if (part.isEmpty())
        return true;

    QImage upright(part.size(), QImage::Format_ARGB32);
    if (upright.isNull())
        return false;
    const QTransform toUpright = toShrunk * QTransform::fromTranslate(-part.left(), -part.top());
    // Its reads kept inside the source rectangle rounded outward, as the raster engine keeps them.
    if (!drawBlurredScaledOpaqueImage(upright, upright.rect(), image, drawn.toAlignedRect(), toUpright, kernel))
        return false;

    // Every pixel is opaque: the same bytes premultiplied, which the engine samples without converting.
    upright.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);

    const QRectF target = toUpright.mapRect(drawn) & QRectF(upright.rect());
    painter.save();
    painter.setWorldTransform(toUpright.inverted() * painter.worldTransform());
    painter.drawImage(target, upright, target);
    painter.restore();
    return true;
}

bool drawTurnedBlurredImage(QPainter& painter, const QImage& image, const QRectF& sourceRect, const QRectF& visible,
                            const std::vector<int>& kernel)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !(painter.renderHints() & QPainter::SmoothPixmapTransform)
        || !foldsInside(painter, image, kernel))
        return drawTurnedBlurredImageThroughUpright(painter, image, sourceRect, visible, kernel);
    const QTransform toDevice = painter.combinedTransform();
    bool invertible = false;
    const QTransform toImage = toDevice.inverted(&invertible);
    QRectF clip;
    QRectF clipInImage;
    if (!invertible || turnedBlurShrink(toDevice, kernel) != QSizeF(1, 1)
        || !rectangularClipOf(painter, toImage, &clip, &clipInImage))
        return drawTurnedBlurredImageThroughUpright(painter, image, sourceRect, visible, kernel);
    const QRectF drawn = sourceRect & QRectF(image.rect());
    const QRectF kept = visible & clip;
    const QRectF keptInImage = drawn & clipInImage;
    if (drawn.isEmpty() || kept.isEmpty() || keptInImage.isEmpty())
        return true;

    // The pixels the clip keeps whole, less one all round against its rounding.
    const QRect whole(QPoint(int(std::ceil(kept.left())) + 1, int(std::ceil(kept.top())) + 1),
                      QPoint(int(std::floor(kept.right())) - 2, int(std::floor(kept.bottom())) - 2));
    const std::vector<RowSpan> spans = turnedInsideSpans(whole, toDevice, keptInImage, int(kernel.size()));
    QRectF read;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (spans[i].left < spans[i].right)
            read |= QRectF(spans[i].left, whole.top() + int(i), spans[i].right - spans[i].left, 1);
    }
    if (read.isEmpty())
        return drawTurnedBlurredImageThroughUpright(painter, image, sourceRect, visible, kernel);
    // Opaque wherever this or a band reads, so that no band refuses once the inside is drawn.
    const int reach = int(kernel.size()) / 2 + 2;
    const QRect reads =
        toImage.mapRect(kept).toAlignedRect().adjusted(-reach, -reach, reach, reach) & drawn.toAlignedRect();
    if (!isOpaqueArea(image, reads.left(), reads.top(), reads.right(), reads.bottom()))
        return drawTurnedBlurredImageThroughUpright(painter, image, sourceRect, visible, kernel);
    drawTurnedBlurredInside(*static_cast<QImage*>(painter.device()), whole.top(), spans, image, toDevice, kernel);

    // The rest through the upright image as the whole drawing makes it, folded only where bands along the edges
    // read, and drawn as the whole drawing draws it (the same outline, transform and clip bounds, so that the
    // edges keep their coverage) under a clip to the bands: at each side of the inside where every row of a
    // band has some, the whole band where one has none. The inside pixels a band covers the engine draws again.
    const QRect shown = kept.toAlignedRect();
    const QRect part = uprightPart(toImage, drawn, visible);
    QImage upright(part.size(), QImage::Format_ARGB32);
    if (upright.isNull())
        return false;
    const QPolygonF outline = toDevice.map(QPolygonF(keptInImage));
    std::vector<QRect> bands;
    for (int top = shown.top(); top <= shown.bottom(); top += kEdgeBandRows) {
        const int bottom = std::min(top + kEdgeBandRows, shown.bottom() + 1);
        int left = 0;
        int right = 0;
        if (!outlineColumns(outline, top, bottom, &left, &right))
            continue;
        left = std::max(left, shown.left());
        right = std::min(right, shown.right() + 1);
        if (left >= right)
            continue;
        int insideLeft = right;
        int insideRight = left;
        bool everyRow = true;
        for (int row = top; row < bottom; ++row) {
            const int index = row - whole.top();
            if (index < 0 || index >= int(spans.size())
                || spans[std::size_t(index)].left >= spans[std::size_t(index)].right) {
                everyRow = false;
                break;
            }
            insideLeft =
                row == top ? spans[std::size_t(index)].left : std::max(insideLeft, spans[std::size_t(index)].left);
            insideRight =
                row == top ? spans[std::size_t(index)].right : std::min(insideRight, spans[std::size_t(index)].right);
        }
        if (everyRow && insideLeft < insideRight) {
            if (left < insideLeft)
                bands.emplace_back(left, top, insideLeft - left, bottom - top);
            if (insideRight < right)
                bands.emplace_back(insideRight, top, right - insideRight, bottom - top);
        } else {
            bands.emplace_back(left, top, right - left, bottom - top);
        }
    }
    if (bands.empty())
        return true;
    for (const QRect& band : bands) {
        if (!foldBand(toImage, image, drawn, part, upright, visible, band, kernel))
            return false;
    }
    // Every pixel folded is opaque: the same bytes premultiplied, which the engine samples without converting.
    upright.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    QRegion edges;
    edges.setRects(bands.data(), int(bands.size()));
    const QTransform toUpright = QTransform::fromTranslate(-part.left(), -part.top());
    const QRectF target = toUpright.mapRect(drawn) & QRectF(upright.rect());
    painter.save();
    const QTransform world = painter.worldTransform();
    painter.resetTransform();
    painter.setClipRegion(edges, Qt::IntersectClip);
    painter.setWorldTransform(toUpright.inverted() * world);
    painter.drawImage(target, upright, target);
    painter.restore();
    return true;
}

} // namespace Orbel::Imaging
