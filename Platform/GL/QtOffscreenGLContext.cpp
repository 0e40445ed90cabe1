#include "Platform/GL/QtOffscreenGLContext.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QThread>

#include <GL/gl.h>

namespace Kinemora::Platform {

namespace {

// Immediate mode needs a legacy (compatibility) desktop context; the framebuffer object carries its own
// colour and depth buffers, the surface only has to be one the context can be current on.
QSurfaceFormat compatibilityFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::NoProfile);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(24);
    return format;
}

} // namespace

QtOffscreenGLContext::QtOffscreenGLContext()
{
    // Offscreen surfaces belong to the application's thread; elsewhere this back end is not offered.
    if (!qGuiApp || QThread::currentThread() != qGuiApp->thread())
        return;
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(compatibilityFormat());
    // Qt makes a new context current for a moment to learn its format.
    ParkedWindowDrawing parked;
    parked.park();
    const bool created = context->create();
    parked.unpark();
    if (!created || context->isOpenGLES() || context->format().profile() == QSurfaceFormat::CoreProfile)
        return;
    auto surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(context->format());
    surface->create();
    if (!surface->isValid())
        return;
    m_context = std::move(context);
    m_surface = std::move(surface);
}

QtOffscreenGLContext::~QtOffscreenGLContext()
{
    // Deleting a current context leaves none current; whatever else was current stays so, parked while
    // Qt lets it go for a moment.
    if (m_context && QOpenGLContext::currentContext() == m_context.get())
        m_context->doneCurrent();
    ParkedWindowDrawing parked;
    parked.park();
    m_context.reset();
    m_surface.reset();
    parked.unpark();
}

bool QtOffscreenGLContext::isValid() const
{
    return m_context != nullptr;
}

bool QtOffscreenGLContext::makeCurrent()
{
    // Qt aborts the process when a context is made current on a thread it does not belong to.
    if (!m_context || QThread::currentThread() != m_context->thread())
        return false;
    QOpenGLContext* previous = QOpenGLContext::currentContext();
    m_previousContext = previous == m_context.get() ? nullptr : previous;
    m_previousSurface = m_previousContext ? m_previousContext->surface() : nullptr;
    // Some platforms (the offscreen one over GLX) reset the viewport to the surface whenever a context
    // is made current, which would upset a widget painting around us.
    if (m_previousContext) {
        glGetIntegerv(GL_VIEWPORT, m_previousViewport);
        m_parked.park();
    }
    if (m_context->makeCurrent(m_surface.get()))
        return true;
    restorePrevious();
    return false;
}

void QtOffscreenGLContext::restorePrevious()
{
    if (!m_context)
        return;
    if (m_previousContext && m_previousSurface) {
        if (m_previousContext->makeCurrent(m_previousSurface)) {
            glViewport(m_previousViewport[0], m_previousViewport[1], m_previousViewport[2], m_previousViewport[3]);
            m_parked.unpark();
        }
    } else if (QOpenGLContext::currentContext() == m_context.get())
        m_context->doneCurrent();
    m_previousContext = nullptr;
    m_previousSurface = nullptr;
}

OffscreenGLContext::Function QtOffscreenGLContext::resolve(const char* name) const
{
    return m_context ? m_context->getProcAddress(name) : nullptr;
}

} // namespace Kinemora::Platform
