#pragma once
// An offscreen OpenGL buffer of a fixed size with a context of its own: a compatibility (legacy) context
// rendering into a framebuffer object with 8-bit RGBA colour and a depth buffer, so that immediate-mode
// calls (glBegin/glEnd, matrices, attribute stacks, textures) work between beginDrawing and endDrawing.
// The back end is Qt's OpenGL where the Qt platform has it, else Mesa's surfaceless EGL (no display).
// Thread contract: one thread at a time. A PixelBufferDrawing holds the buffer for its thread while it
// lasts, so threads that draw only through one may share a buffer: a second thread's drawing waits for the
// first to end. A buffer of Qt's back end draws only on the application's thread (elsewhere beginDrawing
// fails and nothing is drawn).
#include "Platform/GL/PixelBufferBackend.h"

#include <memory>
#include <mutex>
#include <vector>

class QImage;

namespace Kinemora::Platform {

class Framebuffer;
class OffscreenGLContext;

class PixelBuffer {
public:
    using Function = void (*)();

    // A buffer of the back end that pixelBufferBackend() chose; invalid when none can be had.
    PixelBuffer(int width, int height);
    PixelBuffer(int width, int height, PixelBufferBackend backend);
    ~PixelBuffer();
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    // False when no context or framebuffer could be made (no OpenGL, a size of 0 or past the limits):
    // such a buffer draws nothing and reads back a null image.
    bool isValid() const;
    int width() const { return m_width; }
    int height() const { return m_height; }
    PixelBufferBackend backend() const;

    // Makes the buffer's context current with its framebuffer bound and the viewport on all of it,
    // remembering the context current before (a widget's during its paint, say). False, and nothing
    // changed, for an invalid buffer.
    bool beginDrawing();
    // Makes the context current before beginDrawing current again, or none when there was none.
    void endDrawing();
    bool isDrawing() const { return m_drawing; }

    enum class ImageRows { TopFirst, BottomFirst };
    // The pixels as ARGB32 premultiplied, top row first (OpenGL's bottom row last) or bottom row first as
    // OpenGL holds them, every colour held within its alpha. Works inside or outside a drawing; null for an
    // invalid buffer.
    QImage toImage(ImageRows rows = ImageRows::TopFirst);

    // While drawing: uploads the image as a rectangle texture (GL_TEXTURE_RECTANGLE, texel coordinates)
    // and leaves it bound. Texel row 0 is the image's last row, OpenGL's y pointing up, or its first for an
    // image whose rows run bottom first; colours are uploaded with straight alpha, so blending by source
    // alpha leaves premultiplied pixels, which is what toImage reads. An ARGB32 or RGB32 image is uploaded
    // as it lies in memory; another is converted first. Linear filtering, clamped to the edges. Returns 0,
    // making nothing, when not drawing or when the image is null or larger than the context's rectangle
    // textures allow.
    // A texture given back with deleteTexture is kept (a few at most) and filled again by a bindTexture
    // after the next toImage, which has finished every drawing that read it: a frame's textures cost no
    // new storage, and one of the same size is only overwritten.
    unsigned int bindTexture(const QImage& image, ImageRows rows = ImageRows::TopFirst);
    void deleteTexture(unsigned int texture);

    // The address of an OpenGL function of the buffer's context (for entry points past OpenGL 1.1);
    // null for an invalid buffer or an unknown name.
    Function resolve(const char* name) const;

private:
    struct KeptTexture {
        unsigned int name = 0;
        int width = 0;
        int height = 0;
        bool bound = false; // handed out by bindTexture and not given back
        bool read = false; // every drawing that used it has been read back
    };
    void deleteKeptTextures();
    friend class PixelBufferDrawing;

    int m_width;
    int m_height;
    bool m_drawing = false;
    std::unique_ptr<OffscreenGLContext> m_context;
    std::unique_ptr<Framebuffer> m_framebuffer;
    std::vector<KeptTexture> m_kept_textures;
    // Held by the PixelBufferDrawing scopes of one thread at a time.
    std::recursive_mutex m_drawing_lock;
};

// Draws into a buffer for the lifetime of the object: beginDrawing on construction, endDrawing on
// destruction (also when an exception leaves the scope). Waits first while another thread draws in the
// buffer through a scope of its own; scopes nest on one thread.
class PixelBufferDrawing {
public:
    explicit PixelBufferDrawing(PixelBuffer& buffer);
    ~PixelBufferDrawing();
    PixelBufferDrawing(const PixelBufferDrawing&) = delete;
    PixelBufferDrawing& operator=(const PixelBufferDrawing&) = delete;

    // False when the buffer is invalid: issue no OpenGL calls then.
    bool isActive() const { return m_active; }

private:
    std::lock_guard<std::recursive_mutex> m_lock;
    PixelBuffer& m_buffer;
    bool m_endsDrawing; // false inside a drawing that an outer scope began
    bool m_active;
};

} // namespace Kinemora::Platform
