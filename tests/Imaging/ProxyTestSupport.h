#pragma once
// Helpers for the image proxy tests: counting load-state signals and waiting for asynchronous ones, and
// holding the image-loading threads.
#include "Imaging/Loading/ImageLoaderTask.h"
#include "Imaging/Loading/ImageProxy.h"
#include "OrbelFoundation/TaskPool.h"
#include "Support/WaitUntil.h"

#include <atomic>
#include <future>
#include <memory>

namespace Kinemora::Testing {

class SignalCounter {
public:
    explicit SignalCounter(const boost::shared_ptr<Orbel::Imaging::ImageProxy>& proxy)
        : m_count(std::make_shared<std::atomic<int>>(0))
    {
        auto count = m_count;
        m_connection = proxy->connectLoadStateChangedObserver(
            [count](const boost::shared_ptr<Orbel::Imaging::ImageProxy>&) { ++*count; });
    }
    ~SignalCounter() { m_connection.disconnect(); }

    int count() const { return *m_count; }

    // The loader fires its signal just after the waiting thread is woken: wait for it.
    bool waitFor(int expected) const { return waitForAtLeast(expected) && count() == expected; }

    // The same, for callers that may start further loads of their own.
    bool waitForAtLeast(int expected) const
    {
        return static_cast<bool>(waitUntil([this, expected] { return count() >= expected; }));
    }

private:
    std::shared_ptr<std::atomic<int>> m_count;
    boost::signals2::connection m_connection;
};

// Occupies both image-loading threads until released: a load started meanwhile queues behind it.
class BlockedLoaders {
public:
    BlockedLoaders()
    {
        const std::shared_future<void> released = m_release.get_future().share();
        for (int i = 0; i < 2; ++i)
            Orbel::Imaging::imageLoadingTaskPoolInstance()->addTask(std::make_shared<Blocker>(released));
    }
    ~BlockedLoaders() { release(); }

    void release()
    {
        if (!m_released)
            m_release.set_value();
        m_released = true;
    }

private:
    class Blocker : public Orbel::Foundation::Task {
    public:
        explicit Blocker(std::shared_future<void> release)
            : m_release(std::move(release))
        {
        }
        void run() override { m_release.wait(); }

    private:
        std::shared_future<void> m_release;
    };

    std::promise<void> m_release;
    bool m_released = false;
};

} // namespace Kinemora::Testing
