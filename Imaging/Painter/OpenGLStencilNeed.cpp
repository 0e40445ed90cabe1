/*
 * Sets clips and strokes paths, telling a device that watches when the OpenGL engine will need a
 * stencil. A clip that is a rectangle on the device avoids it.
 */
#include "Imaging/Painter/OpenGLStencilNeed.h"

#include "Imaging/Painter/PainterSupport.h"
#include "Imaging/Painter/ScaledOpaqueImage.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRect>
#include <QTransform>

namespace Orbel::Imaging {

void noteStencilNeed(QPainter& painter)
{
    // The cast gives null for a device that does not watch, and the note is dropped.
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
    // The inverse is needed to hand the rounded rectangle back in user space. Device edges 0.4 and
    // 10.6 become pixels 0 to 10, an 11 pixel wide clip.
    const QTransform toDevice = painter.combinedTransform();
    QRectF onDevice;
    if (toDevice.type() > QTransform::TxScale || !toDevice.isInvertible()
        || !isRectangularDeviceClip(toDevice.map(path), &onDevice)) {
        painter.setClipPath(path, Qt::IntersectClip);
        noteStencilNeed(painter);
        return;
    }
    // The engine maps the rectangle to the device and rounds it: whole pixels stay as they are.
    painter.setClipRect(toDevice.inverted().mapRect(QRectF(pixelsCentredIn(onDevice))), Qt::IntersectClip);
}

void strokePathNotingStencil(QPainter& painter, const QPainterPath& path, const QPen& pen)
{
    if (!(pen.brush().isOpaque() && painter.opacity() > 0.99))
        noteStencilNeed(painter);
    painter.strokePath(path, pen);
}

} // namespace Orbel::Imaging
