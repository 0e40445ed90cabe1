#pragma once
// The offscreen OpenGL buffer that 3-D drawing lists render into. Making one is expensive, so the factory
// keeps the last buffer made and hands it out again while the requested size stays the same; another size
// replaces it (the old one lives on while someone still holds it).
// Thread contract: any thread. The factory's own buffer serves the application's thread only; the other
// threads (frame renderers side by side) share one buffer over Mesa's surfaceless EGL, since Qt's OpenGL
// draws only on the application's thread, and draw in it in turn (PixelBufferDrawing). A thread lets go
// of it when the thread ends, or after frames that drew none (releaseIdleBuffer); it goes once every
// thread let go.
#include "Platform/GL/PixelBufferCache.h"

#include <memory>

namespace Kinemora::Platform {
class PixelBuffer;
}

namespace Orbel::Imaging {

using PixelBuffer = Kinemora::Platform::PixelBuffer;

class PixelBufferFactory {
public:
    // The process-wide factory, made on first use and never destroyed.
    static PixelBufferFactory* instance();
    // Replaces the process-wide factory with a new one that keeps no buffer. The previous factory and its
    // buffer are never destroyed, like the first.
    static void initInstance();

    PixelBufferFactory() = default;
    // A copy keeps no buffer; assigning one factory to another changes nothing.
    PixelBufferFactory(const PixelBufferFactory&) {}
    PixelBufferFactory& operator=(const PixelBufferFactory&) { return *this; }

    // A buffer of that size for the calling thread; invalid (draws nothing) where no OpenGL can be had.
    std::shared_ptr<PixelBuffer> makePixelBuffer(int width, int height);

    // Called by a frame renderer after each frame it drew on the calling thread: once IdleFramesKept
    // frames in a row asked for no buffer, the thread lets go of its buffer, which goes with its
    // framebuffers, textures and context (about 40 MB at 1080p) once no other thread holds it; a later 3-D
    // drawing list makes a new one. A movie's 3-D transitions lie seconds apart, and their buffers would
    // otherwise be held to the movie's end.
    void releaseIdleBuffer();
    static constexpr unsigned int IdleFramesKept = 8;

    // How many frames in a row drew without a buffer; the count stops at the release.
    struct BufferUse {
        bool used = false;
        unsigned int idleFrames = 0;
    };

private:
    Kinemora::Platform::PixelBufferCache m_pixel_buffers;
    BufferUse m_application_use;
};

// Whether this process can draw OpenGL pixel buffers at all; decides whether the 3-D transitions are
// offered. Never crashes, also where the Qt platform has no OpenGL. Ask it first on the application's
// thread.
bool hasPixelBuffers();

} // namespace Orbel::Imaging
