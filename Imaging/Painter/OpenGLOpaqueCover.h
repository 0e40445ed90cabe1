#pragma once
// A framebuffer a picture is drawn into is cleared before its first drawing, except where that drawing is an
// opaque image covering it: drawing code tells the painter's device of such an image just before drawing
// it, so that a device that watches for it clears only what the image leaves uncovered (a software
// rasterizer's clear of a full-screen layer costs as much as drawing the picture). Main thread, inside a paint.
class QImage;
class QPainter;
class QRect;
class QRectF;
class QTransform;

namespace Orbel::Imaging {

// A paint device told, before an opaque image is drawn on it, of the device pixels the image covers wholly.
class OpenGLCoverWatch {
public:
    virtual void opaqueCoverAhead(const QRect& devicePixels) = 0;

protected:
    ~OpenGLCoverWatch() = default;
};

// Tells the painter's device, where it watches, of the device pixels that drawing `target` of the image (the
// source rectangle the target itself) through `toDevice` covers opaquely inside `deviceClip`, the clip it is
// drawn under as a device rectangle: where the image has no alpha channel, the painter draws at full opacity
// in source-over or source mode and the transform only scales and moves.
void noteOpaqueCover(QPainter& painter, const QImage& image, const QRectF& target, const QTransform& toDevice,
                     const QRectF& deviceClip);

} // namespace Orbel::Imaging
