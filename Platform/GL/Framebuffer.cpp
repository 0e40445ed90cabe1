/*
 * Renders into a framebuffer object with a colour and a depth renderbuffer, and copies the colour
 * out as a QImage. The constructor does the whole set-up; bind, release and read do nothing unless
 * isComplete() holds. The context must be current for construction and for these calls, since GL
 * acts on the thread's current context. Drawing goes between bind and release, and read belongs
 * there too, as it takes pixels from whichever framebuffer is bound.
 */
#include "Platform/GL/Framebuffer.h"

#include "Platform/GL/ReadBackPixels.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <QImage>

namespace Kinemora::Platform {

// Framebuffer objects are not in OpenGL 1.1: their entry points come from the context.
struct Framebuffer::Functions {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;

    explicit Functions(const OffscreenGLContext& context)
    {
        resolve(context, genFramebuffers, "glGenFramebuffers");
        resolve(context, deleteFramebuffers, "glDeleteFramebuffers");
        resolve(context, bindFramebuffer, "glBindFramebuffer");
        resolve(context, checkFramebufferStatus, "glCheckFramebufferStatus");
        resolve(context, genRenderbuffers, "glGenRenderbuffers");
        resolve(context, deleteRenderbuffers, "glDeleteRenderbuffers");
        resolve(context, bindRenderbuffer, "glBindRenderbuffer");
        resolve(context, renderbufferStorage, "glRenderbufferStorage");
        resolve(context, framebufferRenderbuffer, "glFramebufferRenderbuffer");
    }

    // One missing entry point is enough to refuse, because the callers use them without testing
    // each.
    bool complete() const
    {
        return genFramebuffers && deleteFramebuffers && bindFramebuffer && checkFramebufferStatus && genRenderbuffers
            && deleteRenderbuffers && bindRenderbuffer && renderbufferStorage && framebufferRenderbuffer;
    }

private:
    // The type to cast to is deduced from the field, so only the name string has to be kept in
    // step with it by hand.
    template <typename Pointer>
    static void resolve(const OffscreenGLContext& context, Pointer& pointer, const char* name)
    {
        pointer = reinterpret_cast<Pointer>(context.resolve(name));
    }
};

Framebuffer::Framebuffer(const OffscreenGLContext& context, int width, int height)
    : m_width(width)
    , m_height(height)
    , m_functions(std::make_unique<Functions>(context))
{
    // The limit stays 0 when the query fails, and then every size is refused. Tested before any
    // object is generated: with a limit of 16384, a width of 16385 returns here.
    GLint limit = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &limit);
    if (!m_functions->complete() || width <= 0 || height <= 0 || width > limit || height > limit)
        return;
    const Functions& f = *m_functions;
    f.genFramebuffers(1, &m_framebuffer);
    f.bindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);

    f.genRenderbuffers(1, &m_colour);
    f.bindRenderbuffer(GL_RENDERBUFFER, m_colour);
    f.renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    f.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);

    f.genRenderbuffers(1, &m_depth);
    f.bindRenderbuffer(GL_RENDERBUFFER, m_depth);
    f.renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    f.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    // Unbinding does not detach: the framebuffer keeps its renderbuffers.
    f.bindRenderbuffer(GL_RENDERBUFFER, 0);

    // The status is that of the bound framebuffer, so it is asked before unbinding. Binding 0 then
    // does not bring back one the caller had bound.
    const bool complete = f.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    f.bindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete)
        destroy();
}

Framebuffer::~Framebuffer() = default;

void Framebuffer::bind() const
{
    if (!isComplete())
        return;
    m_functions->bindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // The viewport is state of the context, not of the framebuffer, and release leaves it at this
    // size.
    glViewport(0, 0, m_width, m_height);
}

void Framebuffer::release() const
{
    if (isComplete())
        m_functions->bindFramebuffer(GL_FRAMEBUFFER, 0);
}

QImage Framebuffer::read(Rows rows) const
{
    if (!isComplete())
        return {};
    // Read as bytes of red, green, blue and alpha, as the buffer holds them, and made ARGB words after. Rows
    // come bottom first.
    QImage pixels(m_width, m_height, QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull())
        return {};
    // The caller's pack settings are saved here and come back with the pop. With those set below,
    // GL's rows match the image's: a width of 3 gives 12 bytes in both.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bits());
    glPopClientAttrib();
    if (rows == Rows::TopFirst)
        turnOverAsPremultiplied(pixels);
    else
        holdWithinAlpha(pixels);
    return pixels;
}

void Framebuffer::destroy()
{
    const Functions& f = *m_functions;
    if (m_framebuffer)
        f.deleteFramebuffers(1, &m_framebuffer);
    if (m_colour)
        f.deleteRenderbuffers(1, &m_colour);
    if (m_depth)
        f.deleteRenderbuffers(1, &m_depth);
    // With the names at zero, a second call deletes nothing.
    m_framebuffer = m_colour = m_depth = 0;
}

} // namespace Kinemora::Platform
