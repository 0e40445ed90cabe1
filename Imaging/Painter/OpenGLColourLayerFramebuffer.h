#pragma once
// A framebuffer over a texture of 8-bit blue, green, red and alpha, without depth or stencil: the pixel
// format of an X window's surface, which Mesa's llvmpipe fills through its fast path; or with a 24-bit depth
// buffer beside it, for a scene drawn with the depth test. Main thread, its context current.
#include <QOpenGLContext>
#include <QSize>

#include <memory>

namespace Orbel::Imaging {

class ColourLayerFramebuffer {
public:
    enum class Depth { None, Bits24 };
    ColourLayerFramebuffer(QOpenGLContext& context, const QSize& size, Depth depth = Depth::None);
    // Deleted with the context's other objects where it is not current (the context itself going).
    ~ColourLayerFramebuffer();

    ColourLayerFramebuffer(const ColourLayerFramebuffer&) = delete;
    ColourLayerFramebuffer& operator=(const ColourLayerFramebuffer&) = delete;

    // `layer` made anew unless it is already of the size; false, and null, where it cannot be complete.
    static bool ensure(std::unique_ptr<ColourLayerFramebuffer>& layer, const QSize& size, Depth depth = Depth::None);

    bool isComplete() const { return m_complete; }
    const QSize& size() const { return m_size; }
    GLuint handle() const { return m_framebuffer; }
    GLuint texture() const { return m_texture; }

private:
    QOpenGLContext& m_context;
    QSize m_size;
    GLuint m_texture = 0;
    GLuint m_framebuffer = 0;
    GLuint m_depth = 0;
    bool m_complete = false;
};

} // namespace Orbel::Imaging
