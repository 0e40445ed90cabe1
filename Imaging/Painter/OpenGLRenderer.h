#pragma once
// Which OpenGL renderer draws: a software rasterizer or a graphics card. Main thread only.
class QImage;
class QOpenGLContext;
class QPainter;

namespace Orbel::Imaging {

// The renderer of the context draws on the processor (Mesa's llvmpipe, softpipe, swrast).
bool isSoftwareRasterizer(QOpenGLContext& context);

// Whether the process's OpenGL contexts are drawn by a software rasterizer: asked once, of a context of
// its own on an offscreen surface; false where the Qt platform has no OpenGL.
bool drawsWithSoftwareRasterizer();

// The image as the painter should be given it: a straight-alpha ARGB32 image premultiplied where the painter
// draws on Qt's OpenGL engine through a software rasterizer, the image itself elsewhere. Mesa's llvmpipe
// draws Qt's straight-alpha textures wrongly through its fast path for a target without depth or stencil
// (the red channel squared, or black); premultiplied, they go through the engine's plain image shader.
QImage imageForPainter(QPainter& painter, const QImage& image);

} // namespace Orbel::Imaging
