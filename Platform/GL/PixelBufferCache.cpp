/*
 * Compares the requested size with the kept buffer's and makes another only when they differ.
 */
#include "Platform/GL/PixelBufferCache.h"

#include "Platform/GL/PixelBuffer.h"

namespace Kinemora::Platform {

std::shared_ptr<PixelBuffer> PixelBufferCache::bufferOfSize(int width, int height)
{
    // An invalid buffer is kept too, so asking for its size again does not retry.
    if (!m_buffer || m_buffer->width() != width || m_buffer->height() != height)
        m_buffer = std::make_shared<PixelBuffer>(width, height);
    return m_buffer;
}

} // namespace Kinemora::Platform
