#pragma once
// Helpers for the image proxy tests: counting load-state signals and waiting for asynchronous ones.
#include "Imaging/Loading/ImageProxy.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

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

    // The loader fires its signal just after the waiting thread is woken: wait for it (10 s at most).
    bool waitFor(int expected) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (count() < expected && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return count() == expected;
    }

    // The same, for callers that may start further loads of their own.
    bool waitForAtLeast(int expected) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (count() < expected && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return count() >= expected;
    }

private:
    std::shared_ptr<std::atomic<int>> m_count;
    boost::signals2::connection m_connection;
};

} // namespace Kinemora::Testing
