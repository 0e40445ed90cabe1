#pragma once
// A framebuffer object with an RGBA colour buffer (8 bits per channel) and a 24-bit depth buffer, made
// in the context that is current. Internal to the layer: the owner keeps its context current around every
// call, including destroy.
#include "Platform/GL/OffscreenGLContext.h"

#include <memory>

class QImage;

namespace Kinemora::Platform {

class Framebuffer {
public:
    Framebuffer(const OffscreenGLContext& context, int width, int height);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    bool isComplete() const { return m_framebuffer != 0; }
    // Binds the framebuffer for drawing and reading and sets the viewport to all of it.
    void bind() const;
    void release() const;
    // The colour buffer as ARGB32 premultiplied (each colour within its alpha), top row first, or as OpenGL
    // holds it, bottom row first. The framebuffer must be bound.
    enum class Rows { TopFirst, BottomFirst };
    QImage read(Rows rows = Rows::TopFirst) const;
    void destroy();

private:
    struct Functions;

    int m_width;
    int m_height;
    unsigned int m_framebuffer = 0;
    unsigned int m_colour = 0;
    unsigned int m_depth = 0;
    std::unique_ptr<Functions> m_functions;
};

} // namespace Kinemora::Platform
