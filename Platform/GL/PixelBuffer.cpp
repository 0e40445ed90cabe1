/*
 * Wraps a context and its framebuffer so that drawing, texture uploads and read-back happen
 * between making that context current and restoring the previous one. Textures pass through a
 * cycle kept in two flags: bindTexture hands one out, deleteTexture takes it back, and toImage
 * releases those given back for overwriting. A null m_framebuffer is what marks the whole buffer
 * invalid.
 */
#include "Platform/GL/PixelBuffer.h"

#include "Platform/GL/Framebuffer.h"
#include "Platform/GL/OffscreenGLContext.h"
#include "Platform/GL/PixelBufferSupport.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <QImage>

#include <algorithm>
#include <utility>

namespace Kinemora::Platform {

PixelBuffer::PixelBuffer(int width, int height)
    : PixelBuffer(width, height, pixelBufferBackend())
{
}

// A width or height of 0 or less asks for the None back end, whose makeCurrent fails, so the body
// returns early and the buffer stays invalid.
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

namespace {

// Textures given back and kept for the next frames: the sides of a 3-D scene.
constexpr std::size_t kKeptTextures = 4;

} // namespace

PixelBuffer::~PixelBuffer()
{
    // An open drawing ends first: calling makeCurrent again with this context still current would
    // lose the one remembered for restoring.
    endDrawing();
    if (m_framebuffer && m_context->makeCurrent()) {
        deleteKeptTextures();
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
    // Calls are not counted: after two beginDrawing calls a single endDrawing ends the drawing.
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
    // Released while this context is still current, since the binding belongs to it.
    m_framebuffer->release();
    m_context->restorePrevious();
    m_drawing = false;
}

QImage PixelBuffer::toImage(ImageRows rows)
{
    // Joins a drawing already open or starts one for the read, which needs the framebuffer bound.
    PixelBufferDrawing drawing(*this);
    if (!drawing.isActive())
        return QImage();
    QImage pixels =
        m_framebuffer->read(rows == ImageRows::TopFirst ? Framebuffer::Rows::TopFirst : Framebuffer::Rows::BottomFirst);
    // The read waited for every drawing: what they sampled may be overwritten now.
    for (KeptTexture& texture : m_kept_textures)
        texture.read = !texture.bound;
    return pixels;
}

unsigned int PixelBuffer::bindTexture(const QImage& image, ImageRows rows)
{
    if (!m_drawing || image.isNull())
        return 0;
    GLint limit = 0;
    // If the context does not know this query, limit stays 0 and every image is turned down below.
    glGetIntegerv(GL_MAX_RECTANGLE_TEXTURE_SIZE_ARB, &limit);
    if (image.width() > limit || image.height() > limit)
        return 0;
    // Straight alpha in QImage's 32-bit words, which OpenGL reads as BGRA words on any byte order (RGB32's
    // alpha byte is always 255).
    const bool uploadable = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32;
    QImage texels = uploadable ? image : image.convertToFormat(QImage::Format_ARGB32);
    if (rows == ImageRows::TopFirst)
        texels = std::move(texels).mirrored(false, true);
    // Conversion and mirroring give a null image when memory runs out.
    if (texels.isNull())
        return 0;
    // A kept texture of the same size is only overwritten; another kept one takes the new size.
    auto kept = std::find_if(m_kept_textures.begin(), m_kept_textures.end(), [&](const KeptTexture& t) {
        // Testing read is enough to skip textures still handed out, because bindTexture clears it
        // and toImage sets it only on unbound ones.
        return t.read && t.width == texels.width() && t.height == texels.height();
    });
    if (kept == m_kept_textures.end())
        kept =
            std::find_if(m_kept_textures.begin(), m_kept_textures.end(), [](const KeptTexture& t) { return t.read; });
    if (kept == m_kept_textures.end()) {
        // Its width and height of 0 match no image, so sameSize is false below and storage gets
        // allocated.
        KeptTexture made;
        glGenTextures(1, &made.name);
        kept = m_kept_textures.insert(m_kept_textures.end(), made);
    }
    const bool sameSize = kept->width == texels.width() && kept->height == texels.height();
    kept->width = texels.width();
    kept->height = texels.height();
    kept->bound = true;
    kept->read = false;
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, kept->name);
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Saves the caller's unpack settings, which the lines below overwrite; the pop after the
    // upload brings them back.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Counted in pixels, not bytes, and taken from the line length because lines may be longer
    // than the image is wide: 100 pixels in lines of 512 bytes give 128, so 28 are skipped per
    // row.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, GLint(texels.bytesPerLine() / 4));
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    // The unsized format lets the driver keep the BGRA words as they come, 8 bits a channel.
    if (sameSize)
        glTexSubImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, 0, 0, texels.width(), texels.height(), GL_BGRA,
                        GL_UNSIGNED_INT_8_8_8_8_REV, texels.constBits());
    else
        glTexImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, GL_RGBA, texels.width(), texels.height(), 0, GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, texels.constBits());
    glPopClientAttrib();
    return kept->name;
}

void PixelBuffer::deleteTexture(unsigned int texture)
{
    if (!m_drawing || texture == 0)
        return;
    const auto kept = std::find_if(m_kept_textures.begin(), m_kept_textures.end(),
                                   [&](const KeptTexture& t) { return t.name == texture; });
    if (kept == m_kept_textures.end())
        return;
    // read stays false from bindTexture, so the texture cannot be overwritten before the next
    // toImage.
    kept->bound = false;
    // Past the few kept, the texture goes.
    const auto given =
        std::count_if(m_kept_textures.begin(), m_kept_textures.end(), [](const KeptTexture& t) { return !t.bound; });
    // The count includes the texture just given back: with four already waiting, a fifth makes 5 >
    // 4 and is itself deleted, leaving the four.
    if (std::size_t(given) > kKeptTextures) {
        glDeleteTextures(1, &kept->name);
        m_kept_textures.erase(kept);
    }
}

void PixelBuffer::deleteKeptTextures()
{
    // Takes textures still handed out as well, and needs this buffer's context current.
    for (const KeptTexture& texture : m_kept_textures)
        glDeleteTextures(1, &texture.name);
    m_kept_textures.clear();
}

PixelBuffer::Function PixelBuffer::resolve(const char* name) const
{
    return isValid() ? m_context->resolve(name) : nullptr;
}

// Members are initialised in the order the class declares them, and that order matters. The lock
// comes before isDrawing is read, and isDrawing is read before beginDrawing sets it; the other way
// round, every scope would take itself for a nested one and none would end the drawing.
PixelBufferDrawing::PixelBufferDrawing(PixelBuffer& buffer)
    : m_lock(buffer.m_drawing_lock)
    , m_buffer(buffer)
    , m_endsDrawing(!buffer.isDrawing())
    , m_active(buffer.beginDrawing())
{
}

// The lock is released after this body, so a waiting thread starts only once the drawing has
// ended.
PixelBufferDrawing::~PixelBufferDrawing()
{
    if (m_active && m_endsDrawing)
        m_buffer.endDrawing();
}

} // namespace Kinemora::Platform
