#include "Imaging/Painter/BlurredImageEdges.h"

#include "Imaging/Models/ImageModel_Convolution.h"

#include <QPainter>

#include <cmath>

namespace Orbel::Imaging {

namespace {

// Edges within this of a whole pixel count as on it, as drawImageThroughScale counts them.
constexpr double kEdgeSlack = 1.0 / 256.0;
// Source pixels beyond the mapped rectangle that a bilinear sample of its edge pixels may read.
constexpr int kSampleReach = 2;

// The source rectangle rounded outward, as the raster engine keeps its reads.
QRect readBounds(const QImage& image, const QRectF& sourceRect)
{
    return (sourceRect & QRectF(image.rect())).toAlignedRect();
}

// The strip's pixels drawn from a blurred copy of the source pixels they read, the kernel's reach around them
// (the whole image along an axis where that part is too small for the mirror at an edge).
void drawStrip(QPainter& painter, const QImage& image, const QRectF& sourceRect, const QRect& strip,
               const ConvolutionKernel& kernel)
{
    if (strip.isEmpty())
        return;
    const QTransform toDevice = painter.combinedTransform();
    bool invertible = false;
    const QTransform toSource = toDevice.inverted(&invertible);
    if (!invertible)
        return;
    const QRectF reads = toSource.mapRect(QRectF(strip));
    const QRect shown =
        QRect(QPoint(int(std::floor(reads.left())) - kSampleReach, int(std::floor(reads.top())) - kSampleReach),
              QPoint(int(std::ceil(reads.right())) + kSampleReach, int(std::ceil(reads.bottom())) + kSampleReach))
        & readBounds(image, sourceRect);
    if (shown.isEmpty())
        return;
    const int reach = kernel.width() / 2;
    QRect blurred = shown.adjusted(-reach, -reach, reach, reach) & image.rect();
    if (blurred.width() <= 2 * reach || blurred.height() <= 2 * reach)
        blurred = image.rect();

    QImage part(blurred.size(), QImage::Format_ARGB32);
    if (part.isNull())
        return;
    convolveSeparable(kernel, image.constScanLine(blurred.top()) + 4 * blurred.left(), image.bytesPerLine(),
                      part.bits(), part.bytesPerLine(), blurred.width(), blurred.height());

    const QRectF target = sourceRect & QRectF(blurred);
    painter.save();
    const QTransform world = painter.worldTransform();
    painter.resetTransform();
    painter.setClipRect(strip, Qt::IntersectClip);
    painter.setWorldTransform(world);
    painter.drawImage(target, part, target.translated(-blurred.topLeft()));
    painter.restore();
}

} // namespace

QRect wholeCoveredPixels(const QTransform& toDevice, const QImage& image, const QRectF& sourceRect, const QRect& area)
{
    if (toDevice.type() > QTransform::TxScale)
        return QRect();
    const QRectF covered = toDevice.mapRect(sourceRect & QRectF(image.rect()));
    const int left = int(std::ceil(covered.left() - kEdgeSlack));
    const int top = int(std::ceil(covered.top() - kEdgeSlack));
    const int right = int(std::floor(covered.right() + kEdgeSlack));
    const int bottom = int(std::floor(covered.bottom() + kEdgeSlack));
    if (right <= left || bottom <= top)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & area;
}

void drawBlurredImageAround(QPainter& painter, const QImage& image, const QRectF& sourceRect, const QRect& area,
                            const QRect& inner, const std::vector<int>& kernel)
{
    ConvolutionKernel convolution;
    convolution.kernelSeparableWithWeights(kernel);
    // The rows above and below whole, the columns beside it in between.
    drawStrip(painter, image, sourceRect, QRect(QPoint(area.left(), area.top()), QPoint(area.right(), inner.top() - 1)),
              convolution);
    drawStrip(painter, image, sourceRect,
              QRect(QPoint(area.left(), inner.bottom() + 1), QPoint(area.right(), area.bottom())), convolution);
    drawStrip(painter, image, sourceRect,
              QRect(QPoint(area.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom())), convolution);
    drawStrip(painter, image, sourceRect,
              QRect(QPoint(inner.right() + 1, inner.top()), QPoint(area.right(), inner.bottom())), convolution);
}

} // namespace Orbel::Imaging
