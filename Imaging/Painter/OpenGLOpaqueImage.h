#pragma once
// An opaque image drawn through a scale and a move may be drawn by the painter's device itself instead of by
// Qt's OpenGL engine: drawing code offers it to the device just before drawing it. The preview's surface and
// a dissolve's colour layers under a software rasterizer take it: they draw it as a rectangle of two
// triangles from a texture kept between paints (OpenGLImageRectangle.h), which Mesa's llvmpipe fills through
// its fast path where it draws the engine's triangle fan triangle by triangle; a colour layer keeps it aside
// instead, so that a dissolve of two such layers is mixed straight onto the surface. Main thread, inside a
// paint.
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QTransform>

class QPainter;

namespace Orbel::Imaging {

struct OpenGLOpaqueImage {
    // 32-bit RGB, its alpha bytes opaque.
    QImage image;
    // The part of the image drawn, in its pixels.
    QRectF source;
    // From the image's pixels to the device's: a scale and a move.
    QTransform toDevice;
    // The device pixels drawn: those whose centres the mapped source covers, inside the clip.
    QRect pixels;
    // Sampled bilinearly, else the nearest pixel.
    bool smooth = true;
};

// A paint device that may draw such images itself.
class OpenGLOpaqueImageWatch {
public:
    // Draws the image on the device (or keeps it to draw later) and says so; false where the engine should.
    virtual bool takeOpaqueImage(QPainter& painter, const OpenGLOpaqueImage& image) = 0;

protected:
    ~OpenGLOpaqueImageWatch() = default;
};

// Offers drawing `target` of the image (the source rectangle the target itself) through `toDevice` under
// `deviceClip` (a device rectangle) to the painter's device, where it watches: for an RGB32 image at full
// opacity in source-over or source mode, through a transform that only scales and moves, on the OpenGL 2
// engine without a clip of its own, at one device pixel a pixel. Says whether the device took it; if so,
// the caller draws nothing.
bool offerOpaqueImage(QPainter& painter, const QImage& image, const QRectF& target, const QTransform& toDevice,
                      const QRectF& deviceClip);

} // namespace Orbel::Imaging
