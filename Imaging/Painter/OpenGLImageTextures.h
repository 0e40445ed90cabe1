#pragma once
// The textures of images drawn by our own OpenGL rectangles, kept between paints for the next one that draws
// the same image (by its cache key, which changes whenever its pixels do). At most a few are kept per
// context, the least recently drawn going first; a new image of a gone one's size takes over its storage,
// so a software rasterizer copies the pixels without allocating and faulting in fresh memory. Main thread,
// with the context current.
#include <QImage>
#include <QOpenGLContext>

namespace Orbel::Imaging {

// The texture of the context holding the 32-bit image's pixels (blue, green, red, alpha bytes), bound to
// GL_TEXTURE_2D of the active unit; 0 where none can be made.
GLuint bindOpenGLImageTexture(QOpenGLContext& context, const QImage& image);

} // namespace Orbel::Imaging
