#pragma once
// Opaque images drawn by our own textured rectangle on the context of Qt's OpenGL engine: two triangles of a
// list, one texture and nothing else in the fragment shader, which Mesa's llvmpipe fills through its fast
// path (OpenGLOpaqueImage.h). The textures are kept between paints (OpenGLImageTextures.h). Main thread,
// with the context current.
#include "Imaging/Painter/OpenGLOpaqueImage.h"

class QPainter;

namespace Orbel::Imaging {

// Whether the current context can draw the image so: its program links and the image fits in a texture.
bool canDrawOpenGLImageRectangle(const OpenGLOpaqueImage& image);

// Draws the image's pixels inside `scissor` (device pixels) onto the bound framebuffer of `deviceHeight`
// rows (the device's top row last, the OpenGL way up): replacing them, or at a weight below 1 blended in as
// image × weight + framebuffer × (1 - weight). Leaves blending and scissoring off and no program in use.
// False where the context cannot draw it.
bool drawOpenGLImageRectangle(const OpenGLOpaqueImage& image, const QRect& scissor, int deviceHeight, float weight = 1);

// Draws every pixel of the image onto the painter's device, replacing them, in native painting on the
// painter. Says so; false where the context cannot.
bool drawOpenGLImageNatively(QPainter& painter, const OpenGLOpaqueImage& image);

} // namespace Orbel::Imaging
