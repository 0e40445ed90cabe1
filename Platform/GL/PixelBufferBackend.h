#pragma once
// Which OpenGL a pixel buffer renders with.

namespace Kinemora::Platform {

enum class PixelBufferBackend {
    None, // no OpenGL to be had: buffers are invalid and draw nothing
    Qt, // a context of the Qt platform (e.g. GLX under an X display)
    Egl, // Mesa's surfaceless EGL, which needs no display at all
};

const char* pixelBufferBackendName(PixelBufferBackend backend);

} // namespace Kinemora::Platform
