#pragma once
// A timed worker thread: waits repeatInterval (truncated to whole milliseconds), calls main, and repeats
// while repeats is set; a cancel wakes the wait and ends the run before the next call of main. An
// exception that leaves main is reported ("HelperThread::processingThread") and the run goes on.
// A restart first ends and joins the previous run; stopThread and the destructor return only once the
// thread has finished. A subclass calls stopThread first in its own destructor, so that main never runs
// on a half-destroyed object.
// Thread contract: startThread, stopThread and destruction on the owner's thread (never from main);
// cancel and the waits from any thread. Set repeatInterval and repeats before startThread.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace Orbel::Process {

class HelperThread {
public:
    HelperThread();
    virtual ~HelperThread();

    HelperThread(const HelperThread&) = delete;
    HelperThread& operator=(const HelperThread&) = delete;

    void startThread();
    // Returns once startThread has been called.
    void waitForThreadToStart();
    // Asks the run to end; does not wait.
    void cancel();
    // Returns at once when no run is going.
    void waitForThreadToStop();
    // cancel, then waits for the run to end and joins its thread.
    void stopThread();

    // One unit of the subclass's work, on the helper thread.
    virtual void main() = 0;

protected:
    // Whether the current run was asked to end; for a long main to check between steps.
    bool isCancelled();

    float repeatInterval = 0.1f;
    bool repeats = true;

private:
    void processingThread();
    // Waits until the deadline or a cancel; true when cancelled.
    bool waitForNextCall();
    void joinThread();

    std::unique_ptr<std::thread> m_thread;

    std::mutex m_started_mutex;
    std::condition_variable m_started_condition;
    bool m_started = false;

    std::mutex m_stopped_mutex;
    std::condition_variable m_stopped_condition;
    bool m_stopped = true;

    std::mutex m_wake_mutex;
    std::condition_variable m_wake_condition;
    bool m_cancelled = false;
};

} // namespace Orbel::Process
