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

// Another thread's buffer, destroyed when it is released or the thread ends, on that thread, where its
// context was current.
thread_local std::shared_ptr<PixelBuffer> threadBuffer;
thread_local PixelBufferFactory::BufferUse threadBufferUse;

// True when the buffer should go after one more frame of that use.
bool idleLongEnough(PixelBufferFactory::BufferUse& use)
{
    if (use.used) {
        use.used = false;
        use.idleFrames = 0;
        return false;
    }
    if (use.idleFrames >= PixelBufferFactory::IdleFramesKept)
        return false;
    return ++use.idleFrames == PixelBufferFactory::IdleFramesKept;
}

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
    if (onApplicationThread()) {
        m_application_use.used = true;
        return m_pixel_buffers.bufferOfSize(width, height);
    }
    threadBufferUse.used = true;
    if (!threadBuffer || threadBuffer->width() != width || threadBuffer->height() != height) {
        using Kinemora::Platform::PixelBufferBackend;
        const PixelBufferBackend backend =
            Kinemora::Platform::hasPixelBuffers() ? PixelBufferBackend::Egl : PixelBufferBackend::None;
        threadBuffer = std::make_shared<PixelBuffer>(width, height, backend);
    }
    return threadBuffer;
}

void PixelBufferFactory::releaseIdleBuffer()
{
    if (onApplicationThread()) {
        if (idleLongEnough(m_application_use))
            m_pixel_buffers = Kinemora::Platform::PixelBufferCache();
    } else if (idleLongEnough(threadBufferUse)) {
        threadBuffer.reset();
    }
}

bool hasPixelBuffers()
{
    return Kinemora::Platform::hasPixelBuffers();
}

} // namespace Orbel::Imaging
