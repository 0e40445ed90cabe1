#pragma once
// The fixture of the tests that paint on Qt's OpenGL engine: an OpenGL context of its own, current on an
// offscreen surface. Only where the Qt platform has OpenGL.
#include "Platform/GL/GLTestSupport.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace Kinemora::Testing {

class OpenGLContextTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        if (IsSkipped())
            return;
        m_surface.create();
        if (!m_context.create() || !m_context.makeCurrent(&m_surface))
            GTEST_SKIP() << "the Qt platform has no OpenGL";
    }

    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
};

} // namespace Kinemora::Testing
