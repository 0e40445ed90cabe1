#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>

#include <boost/core/noncopyable.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>

namespace Orbel::Foundation {

class Task;

// A fixed set of worker threads running tasks from one first-in, first-out queue. Thread-safe.
class TaskPool : private boost::noncopyable {
public:
    using TaskList = std::list<std::shared_ptr<Task>>;

    explicit TaskPool(std::uint32_t thread_count);
    // Stops the workers before any queued task runs and waits for the running ones; queued tasks are
    // released without running and without wasRemoved().
    ~TaskPool();

    void addTask(const std::shared_ptr<Task>& task);
    // Takes a task that is still queued out of the queue, calls its wasRemoved() and marks it finished
    // (it never runs; its waiters wake); a running or finished task is left alone.
    void removeTask(const std::shared_ptr<Task>& task);
    void removeTasks(const TaskList& tasks);
    // Removes the queued tasks of the list and cancels the others, then blocks until those others
    // have finished.
    void cancelTasks(const TaskList& tasks);

    // Runs in the destructor once the workers have been asked to stop, before it waits for them: a test
    // lets a running task end only after that. Set it before the pool is destroyed.
    void setStoppingHook(std::function<void()> hook);

private:
    void processTasksInThread();
    // Needs m_mutex held. True when the task was still queued.
    bool removeQueuedTask(const std::shared_ptr<Task>& task);
    void finishRemoved(const TaskList& removed);
    void runTask(Task& task);

    std::uint32_t m_thread_count;
    int m_exit_count;
    std::deque<std::shared_ptr<Task>> m_tasks;
    boost::mutex m_mutex;
    boost::condition_variable_any m_condition;
    boost::thread_group m_threads;
    std::function<void()> m_stopping_hook;
};

} // namespace Orbel::Foundation
