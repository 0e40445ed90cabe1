/*
 * Chooses the back end by building 1 by 1 buffers and keeps the first that turns out valid for the
 * life of the process.
 */
#include "Platform/GL/PixelBufferSupport.h"

#include "Platform/GL/PixelBuffer.h"

#include <atomic>
#include <initializer_list>

namespace Kinemora::Platform {

namespace {

std::atomic<bool> s_unavailableForTesting{false};

PixelBufferBackend probeBackend()
{
    for (const PixelBufferBackend backend : {PixelBufferBackend::Qt, PixelBufferBackend::Egl}) {
        // Names the back end because the shorter constructor would call pixelBufferBackend again
        // during its own initialisation.
        if (PixelBuffer(1, 1, backend).isValid())
            return backend;
    }
    return PixelBufferBackend::None;
}

} // namespace

PixelBufferBackend pixelBufferBackend()
{
    // Tested before the static, so the flag never gets stored as the probe's answer.
    if (s_unavailableForTesting)
        return PixelBufferBackend::None;
    static const PixelBufferBackend backend = probeBackend();
    return backend;
}

bool hasPixelBuffers()
{
    return pixelBufferBackend() != PixelBufferBackend::None;
}

void setPixelBuffersUnavailableForTesting(bool unavailable)
{
    s_unavailableForTesting = unavailable;
}

} // namespace Kinemora::Platform
