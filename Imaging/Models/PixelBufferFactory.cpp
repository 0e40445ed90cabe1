#include "Imaging/Models/PixelBufferFactory.h"

#include "Platform/GL/PixelBuffer.h"
#include "Platform/GL/PixelBufferSupport.h"

#include <atomic>
#include <mutex>

namespace Orbel::Imaging {

namespace {

std::once_flag onceFlagPixelBufferFactory;
// Never destroyed: a buffer's OpenGL context must not outlive the application object at exit.
std::atomic<PixelBufferFactory*> thePixelBufferFactory{nullptr};

} // namespace

PixelBufferFactory* PixelBufferFactory::instance()
{
    std::call_once(onceFlagPixelBufferFactory, [] {
        if (!thePixelBufferFactory)
            thePixelBufferFactory = new PixelBufferFactory;
    });
    return thePixelBufferFactory;
}

void PixelBufferFactory::initInstance()
{
    thePixelBufferFactory = new PixelBufferFactory;
}

std::shared_ptr<PixelBuffer> PixelBufferFactory::makePixelBuffer(int width, int height)
{
    return m_pixel_buffers.bufferOfSize(width, height);
}

bool hasPixelBuffers()
{
    return Kinemora::Platform::hasPixelBuffers();
}

} // namespace Orbel::Imaging
