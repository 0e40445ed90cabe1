#pragma once
// Qt's OpenGL engine clips to paths and draws translucent strokes through the stencil buffer. A surface may be
// drawn without one (a software rasterizer fills such a surface several times faster); drawing code tells the
// painter's device of every drawing that needs the stencil, so that a device that watches for them can have
// that paint drawn again where a stencil buffer exists. Main thread, inside a paint.
class QPainter;
class QPainterPath;
class QPen;

namespace Orbel::Imaging {

// A paint device told of each drawing on it that needs a stencil buffer.
class OpenGLStencilWatch {
public:
    virtual void stencilNeeded() = 0;

protected:
    ~OpenGLStencilWatch() = default;
};

// Tells the painter's device, where it watches, that the drawing needs a stencil buffer.
void noteStencilNeed(QPainter& painter);

// Intersects the painter's clip with the path, given in its present user space. On Qt's OpenGL engine, a path
// that is an axis-aligned rectangle on the device clips by scissor to the pixels whose centres lie inside it
// (those a stencil clip of the path keeps), with no stencil; any other path clips through the stencil, which is
// noted. Other engines clip to the path.
void intersectClipWithPath(QPainter& painter, const QPainterPath& path);

// Strokes the path with the pen, noting the stencil where the pen is not opaque at the painter's opacity (Qt's
// OpenGL engine strokes it through the stencil so that no pixel is covered twice).
void strokePathNotingStencil(QPainter& painter, const QPainterPath& path, const QPen& pen);

} // namespace Orbel::Imaging
