#include "Imaging/Models/PixelBufferFactory.h"

#include "Platform/GL/PixelBuffer.h"
#include "Platform/GL/PixelBufferSupport.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <mutex>

namespace Orbel::Imaging {

namespace {

std::once_flag onceFlagPixelBufferFactory;
// Never destroyed: a buffer's OpenGL context must not outlive the application object at exit.
std::atomic<PixelBufferFactory*> thePixelBufferFactory{nullptr};

bool onApplicationThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && application->thread() == QThread::currentThread();
}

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
    if (onApplicationThread())
        return m_pixel_buffers.bufferOfSize(width, height);
    // Destroyed when the thread ends, on that thread, where its context was current.
    thread_local std::shared_ptr<PixelBuffer> threadBuffer;
    if (!threadBuffer || threadBuffer->width() != width || threadBuffer->height() != height) {
        using Kinemora::Platform::PixelBufferBackend;
        const PixelBufferBackend backend =
            Kinemora::Platform::hasPixelBuffers() ? PixelBufferBackend::Egl : PixelBufferBackend::None;
        threadBuffer = std::make_shared<PixelBuffer>(width, height, backend);
    }
    return threadBuffer;
}

bool hasPixelBuffers()
{
    return Kinemora::Platform::hasPixelBuffers();
}

} // namespace Orbel::Imaging
