#pragma once

#include <list>

#include <boost/core/noncopyable.hpp>
#include <boost/function.hpp>
#include <boost/thread/mutex.hpp>

namespace Orbel::Foundation {

// The road from worker threads back to the main thread: any thread pushes, the main thread's idle
// step runs what was pushed. Thread-safe.
class MainThreadQueue : private boost::noncopyable {
public:
    using Function = boost::function<void()>;

    // The process-wide queue, created on the first call and never destroyed.
    static MainThreadQueue& instance();

    void push(const Function& function);
    // Runs everything pushed so far, in order, on the calling thread. Functions pushed meanwhile
    // (also by the functions themselves) wait for the next call. A function that throws is reported
    // to the exception manager and the rest of the batch still runs.
    void popExecute();

private:
    MainThreadQueue() = default;

    boost::mutex m_mutex;
    std::list<Function> m_functions;
};

// Callable from any thread.
void PerformFunctionOnMainThread(const MainThreadQueue::Function& function);
// Main thread only: the idle step calls it.
void ExecuteMainThreadFunctions();

} // namespace Orbel::Foundation
