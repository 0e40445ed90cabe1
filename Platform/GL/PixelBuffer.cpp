#include "Platform/GL/PixelBuffer.h"

#include "Platform/GL/Framebuffer.h"
#include "Platform/GL/OffscreenGLContext.h"
#include "Platform/GL/PixelBufferSupport.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <QImage>

#include <utility>

namespace Kinemora::Platform {

PixelBuffer::PixelBuffer(int width, int height)
    : PixelBuffer(width, height, pixelBufferBackend())
{
}

PixelBuffer::PixelBuffer(int width, int height, PixelBufferBackend backend)
    : m_width(width)
    , m_height(height)
    , m_context(OffscreenGLContext::create(width > 0 && height > 0 ? backend : PixelBufferBackend::None))
{
    if (!m_context->makeCurrent())
        return;
    auto framebuffer = std::make_unique<Framebuffer>(*m_context, width, height);
    m_context->restorePrevious();
    if (framebuffer->isComplete())
        m_framebuffer = std::move(framebuffer);
}

PixelBuffer::~PixelBuffer()
{
    endDrawing();
    if (m_framebuffer && m_context->makeCurrent()) {
        m_framebuffer->destroy();
        m_context->restorePrevious();
    }
}

bool PixelBuffer::isValid() const
{
    return m_framebuffer != nullptr;
}

PixelBufferBackend PixelBuffer::backend() const
{
    return isValid() ? m_context->backend() : PixelBufferBackend::None;
}

bool PixelBuffer::beginDrawing()
{
    if (m_drawing)
        return true;
    if (!isValid() || !m_context->makeCurrent())
        return false;
    m_framebuffer->bind();
    m_drawing = true;
    return true;
}

void PixelBuffer::endDrawing()
{
    if (!m_drawing)
        return;
    m_framebuffer->release();
    m_context->restorePrevious();
    m_drawing = false;
}

QImage PixelBuffer::toImage()
{
    if (m_drawing)
        return m_framebuffer->read();
    PixelBufferDrawing drawing(*this);
    return drawing.isActive() ? m_framebuffer->read() : QImage();
}

unsigned int PixelBuffer::bindTexture(const QImage& image, ImageRows rows)
{
    if (!m_drawing || image.isNull())
        return 0;
    GLint limit = 0;
    glGetIntegerv(GL_MAX_RECTANGLE_TEXTURE_SIZE_ARB, &limit);
    if (image.width() > limit || image.height() > limit)
        return 0;
    // Straight alpha in QImage's 32-bit words, which OpenGL reads as BGRA words on any byte order (RGB32's
    // alpha byte is always 255).
    const bool uploadable = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32;
    QImage texels = uploadable ? image : image.convertToFormat(QImage::Format_ARGB32);
    if (rows == ImageRows::TopFirst)
        texels = std::move(texels).mirrored(false, true);
    if (texels.isNull())
        return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, texture);
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, GLint(texels.bytesPerLine() / 4));
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glTexImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, GL_RGBA8, texels.width(), texels.height(), 0, GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, texels.constBits());
    glPopClientAttrib();
    return texture;
}

void PixelBuffer::deleteTexture(unsigned int texture)
{
    if (m_drawing && texture != 0)
        glDeleteTextures(1, &texture);
}

PixelBuffer::Function PixelBuffer::resolve(const char* name) const
{
    return isValid() ? m_context->resolve(name) : nullptr;
}

PixelBufferDrawing::PixelBufferDrawing(PixelBuffer& buffer)
    : m_buffer(buffer)
    , m_endsDrawing(!buffer.isDrawing())
    , m_active(buffer.beginDrawing())
{
}

PixelBufferDrawing::~PixelBufferDrawing()
{
    if (m_active && m_endsDrawing)
        m_buffer.endDrawing();
}

} // namespace Kinemora::Platform
