#include "Imaging/Painter/OpenGLOpaqueCover.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <cmath>

namespace Orbel::Imaging {

namespace {

// Device coordinates beyond this are as far as any device reaches.
constexpr double kFarthestDeviceCoordinate = 1 << 24;

// The pixels lying wholly inside the rectangle.
QRect wholePixelsInside(const QRectF& rectangle)
{
    const QRectF bounded = rectangle
        & QRectF(-kFarthestDeviceCoordinate, -kFarthestDeviceCoordinate, 2 * kFarthestDeviceCoordinate,
                 2 * kFarthestDeviceCoordinate);
    const int left = int(std::ceil(bounded.left()));
    const int top = int(std::ceil(bounded.top()));
    const int right = int(std::floor(bounded.right()));
    const int bottom = int(std::floor(bounded.bottom()));
    return right > left && bottom > top ? QRect(left, top, right - left, bottom - top) : QRect();
}

} // namespace

void noteOpaqueCover(QPainter& painter, const QImage& image, const QRectF& target, const QTransform& toDevice,
                     const QRectF& deviceClip)
{
    auto* watch = dynamic_cast<OpenGLCoverWatch*>(painter.device());
    if (!watch || image.hasAlphaChannel() || painter.opacity() != 1.0)
        return;
    const QPainter::CompositionMode mode = painter.compositionMode();
    if (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source)
        return;
    if (toDevice.type() > QTransform::TxScale)
        return;
    // The painter draws no more of the target than the image holds.
    const QRectF drawn = target & QRectF(image.rect());
    const QRect covered = wholePixelsInside(toDevice.mapRect(drawn) & deviceClip);
    if (!covered.isEmpty())
        watch->opaqueCoverAhead(covered);
}

} // namespace Orbel::Imaging
