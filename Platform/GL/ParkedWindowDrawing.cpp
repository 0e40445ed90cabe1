/*
 * Moves the current context's framebuffer binding to a spare name and later puts it back. park
 * stores the context and both bindings only after its checks have passed, and unpark acts only on
 * a stored context that is current again.
 */
#include "Platform/GL/ParkedWindowDrawing.h"

#include <QObject>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <GL/gl.h>
#include <GL/glext.h>

namespace Kinemora::Platform {

namespace {

// The context's framebuffer name for parking, made on first use; it goes with the context.
class ParkingFramebuffer : public QObject {
public:
    // The context as QObject parent deletes this object with itself, so nobody else may own it.
    ParkingFramebuffer(QOpenGLContext& context, unsigned int name)
        : QObject(&context)
        , m_name(name)
    {
    }

    unsigned int name() const { return m_name; }

    static unsigned int of(QOpenGLContext& context)
    {
        for (QObject* child : context.children())
            if (auto* parking = dynamic_cast<ParkingFramebuffer*>(child))
                return parking->name();
        GLuint name = 0;
        context.functions()->glGenFramebuffers(1, &name);
        // A failed generation stores nothing, so the next call tries again.
        return name == 0 ? 0 : (new ParkingFramebuffer(context, name))->name();
    }

private:
    const unsigned int m_name;
};

} // namespace

void ParkedWindowDrawing::park()
{
    // Cleared first, so that after an early return unpark has nothing to restore.
    m_context = nullptr;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || context->isOpenGLES() || !context->functions()->hasOpenGLFeature(QOpenGLFunctions::Framebuffers))
        return;
    QOpenGLFunctions* functions = context->functions();
    GLint draw = 0;
    functions->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &draw);
    // Another framebuffer object is bound, so drawing does not reach the window anyway.
    if (GLuint(draw) != context->defaultFramebufferObject())
        return;
    // Separate read and draw bindings came with OpenGL 3.0.
    GLint read = draw;
    if (context->format().version() >= qMakePair(3, 0))
        functions->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    const unsigned int parking = ParkingFramebuffer::of(*context);
    if (parking == 0)
        return;
    // This target replaces the draw and the read binding together, which is why both were fetched
    // before.
    functions->glBindFramebuffer(GL_FRAMEBUFFER, parking);
    m_context = context;
    m_drawBinding = draw;
    m_readBinding = read;
}

void ParkedWindowDrawing::unpark()
{
    QOpenGLContext* context = m_context;
    m_context = nullptr;
    if (!context || context != QOpenGLContext::currentContext())
        return;
    QOpenGLFunctions* functions = context->functions();
    // Before OpenGL 3.0 read was copied from draw, so such a context comes here and never meets
    // the separate targets.
    if (m_readBinding == m_drawBinding) {
        functions->glBindFramebuffer(GL_FRAMEBUFFER, GLuint(m_drawBinding));
    } else {
        functions->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(m_drawBinding));
        functions->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(m_readBinding));
    }
}

} // namespace Kinemora::Platform
