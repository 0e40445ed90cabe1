#pragma once
// A desktop OpenGL context of Mesa's surfaceless EGL platform, which needs no display server at all. The
// context renders through framebuffer objects; its own surface is a 1 x 1 pixel buffer. Any one thread at a
// time.
#include "Platform/GL/OffscreenGLContext.h"

namespace Kinemora::Platform {

class EglOffscreenGLContext final : public OffscreenGLContext {
public:
    EglOffscreenGLContext();
    ~EglOffscreenGLContext() override;

    bool isValid() const override;
    PixelBufferBackend backend() const override { return PixelBufferBackend::Egl; }
    bool makeCurrent() override;
    void restorePrevious() override;
    Function resolve(const char* name) const override;

private:
    // EGL handles, kept as void pointers so that this header needs no EGL header.
    void* m_display = nullptr;
    void* m_context = nullptr;
    void* m_surface = nullptr;

    unsigned int m_previousApi = 0;
    void* m_previousDisplay = nullptr;
    void* m_previousContext = nullptr;
    void* m_previousDraw = nullptr;
    void* m_previousRead = nullptr;
};

} // namespace Kinemora::Platform
