#pragma once
// The OpenGL surface of a preview view: it covers the view and paints by calling back into it, with
// alpha and, where the display has them, sample buffers. Under a software rasterizer the surface has no
// depth or stencil buffer: Mesa's llvmpipe then fills it through its fast path for plain textured and
// filled rectangles, a photo at 1920 x 1080 for about a third of the processor time; opaque photos are
// drawn there by our own textured rectangle (OpenGLImageRectangle.h). A paint whose drawing
// needs the stencil (a clip to a shape, a translucent stroke) is drawn again into a framebuffer object that
// has one and copied onto the surface, and so are the paints after it until one needs no stencil.
// Thread contract: main thread only.
#include <QGLWidget>

#include <memory>

class PreviewView;
class QOpenGLFramebufferObject;

class PreviewGLWidget : public QGLWidget {
    Q_OBJECT
public:
    explicit PreviewGLWidget(PreviewView* view);
    ~PreviewGLWidget() override;

    // Whether the surface was made without a stencil buffer.
    bool drawsWithoutStencil() const { return m_without_stencil; }
    // Whether paints are drawn in the framebuffer object with a stencil buffer: the last one needed it.
    bool paintsThroughStencilFramebuffer() const { return m_through_framebuffer; }

    // Told by the drawing of a paint that it needs the stencil buffer.
    void stencilNeeded() { m_stencil_needed = true; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintOnSurface();
    // Draws the paint into the framebuffer object and copies it onto the surface; false where no such
    // framebuffer can be made.
    bool paintThroughStencilFramebuffer();
    void drawContents(QPainter& painter);

    PreviewView* m_view;
    bool m_without_stencil = false;
    bool m_stencil_needed = false;
    bool m_through_framebuffer = false;
    std::unique_ptr<QOpenGLFramebufferObject> m_framebuffer;
};
