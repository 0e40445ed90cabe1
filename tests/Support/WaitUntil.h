#pragma once
// Waiting in a test for what other threads or the event loop do: the one polling helper.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <functional>
#include <thread>

namespace Kinemora::Testing {

// Long enough for a loaded machine running the sanitizers: a wait that needs longer has failed.
inline constexpr std::chrono::milliseconds DefaultWaitLimit{20000};

// Polls the condition until it holds or the limit has passed. Between two polls it runs `step` when
// given (Orbel::Foundation::ExecuteMainThreadFunctions, where the result comes back through the
// main-thread queue), processes the Qt events when called on the application's thread, and sleeps a
// moment. Use it as ASSERT_TRUE(waitUntil(...)): a failed wait says how long it waited.
inline ::testing::AssertionResult waitUntil(const std::function<bool()>& condition,
                                            std::chrono::milliseconds limit = DefaultWaitLimit,
                                            const std::function<void()>& step = {})
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (condition())
            return ::testing::AssertionSuccess();
        if (std::chrono::steady_clock::now() > deadline)
            return ::testing::AssertionFailure() << "the condition did not hold within " << limit.count() << " ms";
        if (step)
            step();
        const QCoreApplication* application = QCoreApplication::instance();
        if (application && application->thread() == QThread::currentThread())
            QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace Kinemora::Testing
