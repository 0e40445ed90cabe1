#include "MotionFramework/Process/HelperThread.h"

#include "OrbelFoundation/AutoMemoryPool.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ExceptionManager.h"

#include <chrono>

namespace Orbel::Process {

HelperThread::HelperThread() = default;

HelperThread::~HelperThread()
{
    stopThread();
}

void HelperThread::startThread()
{
    // The previous run, if any, ends before the next one begins: two runs never share the object.
    stopThread();
    {
        const std::lock_guard<std::mutex> lock(m_wake_mutex);
        m_cancelled = false;
    }
    {
        const std::lock_guard<std::mutex> lock(m_stopped_mutex);
        m_stopped = false;
    }
    const std::lock_guard<std::mutex> lock(m_started_mutex);
    m_thread = std::make_unique<std::thread>([this] { processingThread(); });
    m_started = true;
    m_started_condition.notify_all();
}

void HelperThread::waitForThreadToStart()
{
    std::unique_lock<std::mutex> lock(m_started_mutex);
    m_started_condition.wait(lock, [this] { return m_started; });
}

void HelperThread::cancel()
{
    const std::lock_guard<std::mutex> lock(m_wake_mutex);
    m_cancelled = true;
    m_wake_condition.notify_all();
}

void HelperThread::waitForThreadToStop()
{
    std::unique_lock<std::mutex> lock(m_stopped_mutex);
    m_stopped_condition.wait(lock, [this] { return m_stopped; });
}

void HelperThread::stopThread()
{
    cancel();
    waitForThreadToStop();
    joinThread();
}

bool HelperThread::isCancelled()
{
    const std::lock_guard<std::mutex> lock(m_wake_mutex);
    return m_cancelled;
}

void HelperThread::joinThread()
{
    if (!m_thread)
        return;
    // Joining itself would never return: the run is its own last user.
    DoThrowCheck(m_thread->get_id() != std::this_thread::get_id());
    // The run may still be unlocking and notifying after it set m_stopped.
    m_thread->join();
    m_thread.reset();
}

bool HelperThread::waitForNextCall()
{
    // A steady clock: changes of the wall clock neither stretch nor skip the wait.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(repeatInterval * 1000));
    std::unique_lock<std::mutex> lock(m_wake_mutex);
    m_wake_condition.wait_until(lock, deadline, [this] { return m_cancelled; });
    return m_cancelled;
}

void HelperThread::processingThread()
{
    waitForThreadToStart();
    {
        const Foundation::AutoMemoryPool threadPool;
        do {
            if (waitForNextCall())
                break;
            try {
                const Foundation::AutoMemoryPool pool;
                main();
            } catch (...) {
                Foundation::ExceptionManager::instance().logStandardException("HelperThread::processingThread");
            }
        } while (repeats);
    }
    const std::lock_guard<std::mutex> lock(m_stopped_mutex);
    m_stopped = true;
    m_stopped_condition.notify_all();
}

} // namespace Orbel::Process
