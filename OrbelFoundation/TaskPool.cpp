#include "OrbelFoundation/TaskPool.h"

#include <algorithm>
#include <utility>

#include <boost/thread/locks.hpp>

#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Task.h"

namespace Orbel::Foundation {

TaskPool::TaskPool(std::uint32_t thread_count)
    : m_thread_count(thread_count)
    , m_exit_count(0)
{
    for (std::uint32_t i = 0; i < m_thread_count; ++i)
        m_threads.create_thread([this] { processTasksInThread(); });
}

TaskPool::~TaskPool()
{
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        m_exit_count = static_cast<int>(m_thread_count);
        m_condition.notify_all();
    }
    if (m_stopping_hook)
        m_stopping_hook();
    m_threads.join_all();
}

void TaskPool::setStoppingHook(std::function<void()> hook)
{
    m_stopping_hook = std::move(hook);
}

void TaskPool::addTask(const std::shared_ptr<Task>& task)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_tasks.push_back(task);
    m_condition.notify_all();
}

void TaskPool::removeTask(const std::shared_ptr<Task>& task)
{
    removeTasks({task});
}

void TaskPool::removeTasks(const TaskList& tasks)
{
    TaskList removed;
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        for (const auto& task : tasks)
            if (removeQueuedTask(task))
                removed.push_back(task);
        m_condition.notify_all();
    }
    finishRemoved(removed);
}

void TaskPool::cancelTasks(const TaskList& tasks)
{
    TaskList removed;
    TaskList not_queued;
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        for (const auto& task : tasks) {
            if (removeQueuedTask(task))
                removed.push_back(task);
            else
                not_queued.push_back(task);
        }
        m_condition.notify_all();
    }
    finishRemoved(removed);
    for (const auto& task : not_queued)
        task->m_is_cancelled = true;
    // The task mutex is never taken while the pool mutex is held.
    for (const auto& task : not_queued)
        task->wait();
}

void TaskPool::finishRemoved(const TaskList& removed)
{
    // A removed task never runs: it is finished, so that whoever waits for it (or cancels it later)
    // does not wait for ever. Outside the pool mutex, as the task mutex is never taken under it.
    for (const auto& task : removed)
        task->finished();
}

bool TaskPool::removeQueuedTask(const std::shared_ptr<Task>& task)
{
    auto found = std::find(m_tasks.begin(), m_tasks.end(), task);
    if (found == m_tasks.end())
        return false;
    m_tasks.erase(found);
    task->wasRemoved();
    return true;
}

void TaskPool::processTasksInThread()
{
    for (;;) {
        std::shared_ptr<Task> task;
        std::shared_ptr<Task> dropped;
        try {
            boost::unique_lock<boost::mutex> lock(m_mutex);
            // Stopping goes before any queued task.
            if (m_exit_count > 0) {
                --m_exit_count;
                m_condition.notify_all();
                return;
            }
            if (m_tasks.empty()) {
                m_condition.wait(lock);
                continue;
            }
            task = m_tasks.front();
            m_tasks.pop_front();
            if (task->isCancelled())
                dropped.swap(task);
        } catch (...) {
            ExceptionManager::instance().logStandardException("TaskPool::processTasksInThread (queue)");
        }
        // A task cancelled while it was still queued never runs, but whoever waits for it must not
        // wait for ever.
        if (dropped)
            dropped->finished();
        if (task)
            runTask(*task);
    }
}

void TaskPool::runTask(Task& task)
{
    try {
        task.run();
    } catch (...) {
        ExceptionManager::instance().logStandardException("TaskPool::processTasksInThread");
    }
    // Also after a failed run: waiters and cancelTasks() must not hang on it.
    try {
        task.finished();
    } catch (...) {
        ExceptionManager::instance().logStandardException("TaskPool::processTasksInThread");
    }
}

} // namespace Orbel::Foundation
