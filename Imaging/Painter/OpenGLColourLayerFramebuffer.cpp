/*
 * Builds a framebuffer over a texture, with a depth renderbuffer on request, and records once
 * whether the driver accepts the combination. ensure() keeps such a layer in a caller's slot and
 * replaces it when the size changes, and the destructor frees the objects only in the context that
 * made them.
 */
#include "Imaging/Painter/OpenGLColourLayerFramebuffer.h"

#include <QOpenGLFunctions>

namespace Orbel::Imaging {

ColourLayerFramebuffer::ColourLayerFramebuffer(QOpenGLContext& context, const QSize& size, Depth depth)
    : m_context(context)
    , m_size(size)
{
    QOpenGLFunctions& gl = *context.functions();
    gl.glGenTextures(1, &m_texture);
    gl.glBindTexture(GL_TEXTURE_2D, m_texture);
    // The default minifying filter reads mipmaps, and only level 0 is given below, so without this
    // the texture could not be sampled.
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The null pointer allocates storage without filling it; the pixels are undefined until
    // cleared or drawn.
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width(), size.height(), 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    gl.glGenFramebuffers(1, &m_framebuffer);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    if (depth == Depth::Bits24) {
        gl.glGenRenderbuffers(1, &m_depth);
        gl.glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
        gl.glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width(), size.height());
        gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
        gl.glBindRenderbuffer(GL_RENDERBUFFER, 0);
    }
    // Asks about the bound framebuffer, so it follows the last attachment. The framebuffer stays
    // bound on return.
    m_complete = gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool ColourLayerFramebuffer::ensure(std::unique_ptr<ColourLayerFramebuffer>& layer, const QSize& size, Depth depth)
{
    if (!layer || layer->size() != size)
        layer = std::make_unique<ColourLayerFramebuffer>(*QOpenGLContext::currentContext(), size, depth);
    // An incomplete layer is dropped, so the next call tries again.
    if (!layer->isComplete())
        layer.reset();
    return layer != nullptr;
}

ColourLayerFramebuffer::~ColourLayerFramebuffer()
{
    // Object names count only within their context; in another one the same numbers could belong
    // to other objects.
    if (QOpenGLContext::currentContext() != &m_context)
        return;
    m_context.functions()->glDeleteFramebuffers(1, &m_framebuffer);
    m_context.functions()->glDeleteTextures(1, &m_texture);
    if (m_depth != 0)
        m_context.functions()->glDeleteRenderbuffers(1, &m_depth);
}

} // namespace Orbel::Imaging
