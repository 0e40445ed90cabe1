#pragma once

#include <atomic>

#include <boost/core/noncopyable.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>

namespace Orbel::Foundation {

class TaskPool;

// One unit of background work for a TaskPool. Held by shared pointers. Thread-safe: the pool's
// worker runs it while any thread may cancel it or wait for it.
class Task : private boost::noncopyable {
public:
    Task();
    virtual ~Task();

    // The work. Long work polls isCancelled() and returns early when it is set.
    virtual void run() = 0;
    // Called when the task is taken out of a pool's queue before it ran; the pool's mutex is held,
    // so it must not call back into that pool.
    virtual void wasRemoved();

    bool isCancelled() const;

    // Marks the task finished and wakes every waiter.
    void finished();
    // Blocks until the task is finished. A task that was never added to a pool never finishes.
    void wait();

private:
    friend class TaskPool;

    // Written by the cancelling thread while the worker reads it.
    std::atomic<bool> m_is_cancelled;
    boost::mutex m_finished_mutex;
    boost::condition_variable_any m_finished_condition;
    bool m_is_finished;
};

} // namespace Orbel::Foundation
