#include "OrbelFoundation/MainThreadQueue.h"

#include <boost/thread/lock_guard.hpp>

#include "OrbelFoundation/Exception.h"

namespace Orbel::Foundation {

MainThreadQueue& MainThreadQueue::instance()
{
    // A function-local static is created once even when two threads make the first call together.
    static MainThreadQueue* const s_main_thread_queue_instance = new MainThreadQueue;
    return *s_main_thread_queue_instance;
}

void MainThreadQueue::push(const Function& function)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_functions.push_back(function);
}

void MainThreadQueue::popExecute()
{
    std::list<Function> batch;
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        batch.swap(m_functions);
    }
    // The functions of one batch are unrelated hand-backs: one failure must not lose the others.
    for (const auto& function : batch) {
        try {
            function();
        } catch (...) {
            ExceptionManager::instance().logStandardException("MainThreadQueue::popExecute");
        }
    }
}

void PerformFunctionOnMainThread(const MainThreadQueue::Function& function)
{
    MainThreadQueue::instance().push(function);
}

void ExecuteMainThreadFunctions()
{
    MainThreadQueue::instance().popExecute();
}

} // namespace Orbel::Foundation
