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

// The buffer another thread draws in, held until it is released or the thread ends. Such threads share
// the last buffer made for one of them while any holds it (their drawings take turns), so frame renderers
// side by side hold one buffer rather than one each; it goes with the last thread that lets it go, on that
// thread.
thread_local std::shared_ptr<PixelBuffer> threadBuffer;
thread_local PixelBufferFactory::BufferUse threadBufferUse;
std::mutex sharedThreadBufferMutex;
std::weak_ptr<PixelBuffer> sharedThreadBuffer;

bool hasSize(const std::shared_ptr<PixelBuffer>& buffer, int width, int height)
{
    return buffer && buffer->width() == width && buffer->height() == height;
}

// The buffer other threads share at that size, made when none of them holds one of that size.
std::shared_ptr<PixelBuffer> sharedBufferOfSize(int width, int height)
{
    const std::lock_guard<std::mutex> lock(sharedThreadBufferMutex);
    std::shared_ptr<PixelBuffer> buffer = sharedThreadBuffer.lock();
    if (!hasSize(buffer, width, height)) {
        using Kinemora::Platform::PixelBufferBackend;
        const PixelBufferBackend backend =
            Kinemora::Platform::hasPixelBuffers() ? PixelBufferBackend::Egl : PixelBufferBackend::None;
        buffer = std::make_shared<PixelBuffer>(width, height, backend);
        sharedThreadBuffer = buffer;
    }
    return buffer;
}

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
    if (!hasSize(threadBuffer, width, height)) {
        // Let go first: the last holder of a buffer of another size destroys it before a new one is made.
        threadBuffer.reset();
        threadBuffer = sharedBufferOfSize(width, height);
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
