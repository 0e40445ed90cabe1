// The preview's OpenGL surface.
#include "Kinemora/Preview/PreviewGLWidget.h"

#include "Imaging/Painter/OpenGLImageRectangle.h"
#include "Imaging/Painter/OpenGLRenderer.h"
#include "Imaging/Painter/OpenGLStencilNeed.h"
#include "Kinemora/Preview/PreviewView.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLPaintDevice>
#include <QPainter>

namespace {

QGLFormat previewSurfaceFormat()
{
    QGLFormat format(QGL::AlphaChannel | QGL::SampleBuffers, 0);
    if (Orbel::Imaging::drawsWithSoftwareRasterizer()) {
        format.setDepth(false);
        format.setStencil(false);
    }
    return format;
}

// The surface's own framebuffer or the framebuffer object with a stencil buffer, painted on Qt's OpenGL
// engine of the widget's context; drawings that need the stencil are told to the widget, and opaque photos
// are drawn by our own textured rectangle.
class PreviewSurfaceDevice : public QOpenGLPaintDevice,
                             public Orbel::Imaging::OpenGLStencilWatch,
                             public Orbel::Imaging::OpenGLOpaqueImageWatch {
public:
    PreviewSurfaceDevice(PreviewGLWidget& widget, QOpenGLFramebufferObject* framebuffer)
        : QOpenGLPaintDevice(widget.size() * widget.devicePixelRatioF())
        , m_widget(widget)
        , m_framebuffer(framebuffer)
    {
        setDevicePixelRatio(widget.devicePixelRatioF());
    }

    void stencilNeeded() override { m_widget.stencilNeeded(); }

    bool takeOpaqueImage(QPainter& painter, const Orbel::Imaging::OpenGLOpaqueImage& image) override
    {
        return Orbel::Imaging::drawOpenGLImageNatively(painter, image);
    }

    void ensureActiveTarget() override
    {
        if (m_framebuffer)
            m_framebuffer->bind();
        else
            QOpenGLFramebufferObject::bindDefault();
    }

private:
    PreviewGLWidget& m_widget;
    QOpenGLFramebufferObject* m_framebuffer;
};

} // namespace

PreviewGLWidget::PreviewGLWidget(PreviewView* view)
    : QGLWidget(previewSurfaceFormat())
    , m_view(view)
{
    const QOpenGLContext* context = isValid() ? this->context()->contextHandle() : nullptr;
    m_without_stencil = context && context->format().stencilBufferSize() <= 0;
    if (m_without_stencil)
        setAutoBufferSwap(false);
}

PreviewGLWidget::~PreviewGLWidget()
{
    if (m_framebuffer) {
        makeCurrent();
        m_framebuffer.reset();
    }
}

void PreviewGLWidget::paintEvent(QPaintEvent* /*event*/)
{
    // A platform without OpenGL (the offscreen one) gives no context: nothing can be drawn there.
    if (!isValid())
        return;
    if (!m_without_stencil) {
        QPainter painter(this);
        drawContents(painter);
        return;
    }
    makeCurrent();
    if (!m_through_framebuffer) {
        paintOnSurface();
        m_through_framebuffer = m_stencil_needed;
    }
    // Drawn again where the stencil exists; the next paint tries the surface once this one needed none.
    if (m_through_framebuffer)
        m_through_framebuffer = paintThroughStencilFramebuffer() && m_stencil_needed;
    swapBuffers();
}

void PreviewGLWidget::paintOnSurface()
{
    m_stencil_needed = false;
    PreviewSurfaceDevice device(*this, nullptr);
    QPainter painter(&device);
    drawContents(painter);
}

bool PreviewGLWidget::paintThroughStencilFramebuffer()
{
    const QSize pixels = size() * devicePixelRatioF();
    if (!m_framebuffer || m_framebuffer->size() != pixels) {
        m_framebuffer =
            std::make_unique<QOpenGLFramebufferObject>(pixels, QOpenGLFramebufferObject::CombinedDepthStencil);
        if (!m_framebuffer->isValid()) {
            m_framebuffer.reset();
            return false;
        }
    }
    m_stencil_needed = false;
    {
        PreviewSurfaceDevice device(*this, m_framebuffer.get());
        QPainter painter(&device);
        drawContents(painter);
    }
    const QRect whole(QPoint(0, 0), pixels);
    QOpenGLFramebufferObject::blitFramebuffer(nullptr, whole, m_framebuffer.get(), whole);
    QOpenGLFramebufferObject::bindDefault();
    return true;
}

void PreviewGLWidget::drawContents(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_view->drawContents(painter, QRectF(0, 0, m_view->width(), m_view->height()));
}
