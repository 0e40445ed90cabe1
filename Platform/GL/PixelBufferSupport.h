#pragma once
// Whether this process can make OpenGL pixel buffers, and with which back end. The answer is found once,
// by making a small buffer: first with the Qt platform's OpenGL (on the application's thread only), then
// with Mesa's surfaceless EGL. Finding it never crashes, also where Qt's platform has no OpenGL at all.
// Thread-safe; ask first on the application's thread, or Qt's back end is not tried.
#include "Platform/GL/PixelBufferBackend.h"

namespace Kinemora::Platform {

bool hasPixelBuffers();
PixelBufferBackend pixelBufferBackend();

// Test seam: while set, the process behaves as if no OpenGL could be had: hasPixelBuffers() is false and
// buffers made without naming a back end are invalid.
void setPixelBuffersUnavailableForTesting(bool unavailable);

} // namespace Kinemora::Platform
