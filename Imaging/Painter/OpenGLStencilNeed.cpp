#include "Imaging/Painter/OpenGLStencilNeed.h"

#include "Imaging/Painter/ScaledOpaqueImage.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace Orbel::Imaging {

namespace {

// Device coordinates beyond this are as far as any device reaches.
constexpr double kFarthestDeviceCoordinate = 1 << 24;

// The first pixel whose centre lies at or after the edge.
int firstPixelCentredFrom(double edge)
{
    return int(std::ceil(std::clamp(edge, -kFarthestDeviceCoordinate, kFarthestDeviceCoordinate) - 0.5));
}

} // namespace

void noteStencilNeed(QPainter& painter)
{
    if (auto* watch = dynamic_cast<OpenGLStencilWatch*>(painter.device()))
        watch->stencilNeeded();
}

void intersectClipWithPath(QPainter& painter, const QPainterPath& path)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::OpenGL2) {
        painter.setClipPath(path, Qt::IntersectClip);
        return;
    }
    const QTransform toDevice = painter.combinedTransform();
    QRectF onDevice;
    if (toDevice.type() > QTransform::TxScale || !toDevice.isInvertible()
        || !isRectangularDeviceClip(toDevice.map(path), &onDevice)) {
        painter.setClipPath(path, Qt::IntersectClip);
        noteStencilNeed(painter);
        return;
    }
    const int left = firstPixelCentredFrom(onDevice.left());
    const int top = firstPixelCentredFrom(onDevice.top());
    const int right = std::max(left, firstPixelCentredFrom(onDevice.right()));
    const int bottom = std::max(top, firstPixelCentredFrom(onDevice.bottom()));
    // The engine maps the rectangle to the device and rounds it: whole pixels stay as they are.
    painter.setClipRect(toDevice.inverted().mapRect(QRectF(left, top, right - left, bottom - top)), Qt::IntersectClip);
}

void strokePathNotingStencil(QPainter& painter, const QPainterPath& path, const QPen& pen)
{
    if (!(pen.brush().isOpaque() && painter.opacity() > 0.99))
        noteStencilNeed(painter);
    painter.strokePath(path, pen);
}

} // namespace Orbel::Imaging
