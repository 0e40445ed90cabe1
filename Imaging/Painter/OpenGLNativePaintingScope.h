#pragma once
// Native painting on a painter of Qt's OpenGL engine for the lifetime of the object, the framebuffer bound at
// its start bound again at the end. Main thread, inside a paint.
#include <QOpenGLFunctions>
#include <QPainter>

namespace Orbel::Imaging {

class OpenGLNativePaintingScope {
public:
    OpenGLNativePaintingScope(QPainter& painter, QOpenGLFunctions& gl)
        : m_painter(painter)
        , m_gl(gl)
    {
        m_painter.beginNativePainting();
        m_gl.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_target);
    }

    ~OpenGLNativePaintingScope()
    {
        bindTarget();
        m_painter.endNativePainting();
    }

    void bindTarget() { m_gl.glBindFramebuffer(GL_FRAMEBUFFER, GLuint(m_target)); }

private:
    QPainter& m_painter;
    QOpenGLFunctions& m_gl;
    GLint m_target = 0;
};

} // namespace Orbel::Imaging
