/*
 * Checks that an image drawing amounts to opaque pixels filling one upright rectangle, then
 * describes it to the painter's device and returns that device's answer; a refusal before that
 * draws nothing.
 */
#include "Imaging/Painter/OpenGLOpaqueImage.h"

#include "Imaging/Painter/PainterSupport.h"

#include <QPaintEngine>
#include <QPainter>

namespace Orbel::Imaging {

bool offerOpaqueImage(QPainter& painter, const QImage& image, const QRectF& target, const QTransform& toDevice,
                      const QRectF& deviceClip)
{
    auto* watch = dynamic_cast<OpenGLOpaqueImageWatch*>(painter.device());
    const QPaintEngine* engine = painter.paintEngine();
    // The offer has no field for a clip or an opacity, so a painter using either is refused.
    if (!watch || !engine || engine->type() != QPaintEngine::OpenGL2 || image.format() != QImage::Format_RGB32
        || painter.opacity() != 1.0 || painter.hasClipping() || !engine->systemClip().isEmpty()
        || painter.device()->devicePixelRatioF() != 1.0)
        return false;
    const QPainter::CompositionMode mode = painter.compositionMode();
    if (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source)
        return false;
    // Without rotation or shear, mapRect below gives the exact shape, not a bounding box.
    if (toDevice.type() > QTransform::TxScale || !isDrawableTransform(toDevice))
        return false;
    OpenGLOpaqueImage offered;
    // The painter draws no more of the target than the image holds.
    offered.source = target & QRectF(image.rect());
    if (offered.source.isEmpty())
        return false;
    // Shares the pixels by reference count, so a device can keep the offer beyond this call.
    offered.image = image;
    offered.toDevice = toDevice;
    // A mapped span from 0.4 to 10.6 takes pixels 0 to 10, centred at 0.5 to 10.5.
    offered.pixels = pixelsCentredIn(toDevice.mapRect(offered.source)) & pixelsCentredIn(deviceClip);
    // A mapping of pixels onto pixels is drawn unsmoothed, as the painter context draws it.
    offered.smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform) && !isPixelAlignedTransform(toDevice);
    return watch->takeOpaqueImage(painter, offered);
}

} // namespace Orbel::Imaging
