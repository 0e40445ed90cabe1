#include "OrbelFoundation/Task.h"

#include <boost/thread/lock_guard.hpp>
#include <boost/thread/locks.hpp>

namespace Orbel::Foundation {

Task::Task()
    : m_is_cancelled(false)
    , m_is_finished(false)
{
}

Task::~Task() = default;

void Task::wasRemoved() {}

bool Task::isCancelled() const
{
    return m_is_cancelled.load();
}

void Task::finished()
{
    boost::lock_guard<boost::mutex> lock(m_finished_mutex);
    m_is_finished = true;
    // Woken under the lock: a waiter may release the task as soon as it sees the flag.
    m_finished_condition.notify_all();
}

void Task::wait()
{
    boost::unique_lock<boost::mutex> lock(m_finished_mutex);
    while (!m_is_finished)
        m_finished_condition.wait(lock);
}

} // namespace Orbel::Foundation
