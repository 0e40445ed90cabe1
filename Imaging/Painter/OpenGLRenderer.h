#pragma once
// Which OpenGL renderer draws: a software rasterizer or a graphics card. Main thread only.
class QOpenGLContext;

namespace Orbel::Imaging {

// The renderer of the context draws on the processor (Mesa's llvmpipe, softpipe, swrast).
bool isSoftwareRasterizer(QOpenGLContext& context);

// Whether the process's OpenGL contexts are drawn by a software rasterizer: asked once, of a context of
// its own on an offscreen surface; false where the Qt platform has no OpenGL.
bool drawsWithSoftwareRasterizer();

} // namespace Orbel::Imaging
