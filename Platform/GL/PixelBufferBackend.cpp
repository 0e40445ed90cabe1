/*
 * Maps a back end to a short lower-case name in static storage, which the caller must not free.
 */
#include "Platform/GL/PixelBufferBackend.h"

namespace Kinemora::Platform {

const char* pixelBufferBackendName(PixelBufferBackend backend)
{
    switch (backend) {
    case PixelBufferBackend::Qt:
        return "qt";
    case PixelBufferBackend::Egl:
        return "egl";
    case PixelBufferBackend::None:
        break;
    }
    return "none";
}

} // namespace Kinemora::Platform
