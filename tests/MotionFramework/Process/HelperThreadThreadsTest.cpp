// The timed helper thread: the wait before each call, one-shot runs, cancels during the wait, exceptions
// from main, restarts while the previous run is finishing, and destruction right after a start.
#include "MotionFramework/Process/HelperThread.h"

#include "OrbelFoundation/ExceptionReportLog.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <vector>

using Kinemora::Testing::waitUntil;
using Clock = std::chrono::steady_clock;

namespace {

class CountingThread : public Orbel::Process::HelperThread {
public:
    CountingThread(float interval, bool repeat, int throwingCalls = 0)
        : m_throwing_calls(throwingCalls)
    {
        repeatInterval = interval;
        repeats = repeat;
    }
    ~CountingThread() override { stopThread(); }

    void main() override
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_times.push_back(Clock::now());
        }
        const int call = ++calls;
        if (call <= m_throwing_calls)
            throw std::runtime_error("unit failed");
    }

    std::vector<Clock::time_point> times()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_times;
    }

    std::atomic<int> calls{0};

private:
    int m_throwing_calls;
    std::mutex m_mutex;
    std::vector<Clock::time_point> m_times;
};

} // namespace

TEST(HelperThread, RepeatsAfterEachIntervalAndNeverAfterStop)
{
    CountingThread thread(0.1f, true);
    const auto start = Clock::now();
    thread.startThread();
    ASSERT_TRUE(waitUntil([&] { return thread.calls >= 3; }));
    thread.stopThread();
    const int calls = thread.calls;
    const auto times = thread.times();
    ASSERT_EQ(int(times.size()), calls);
    // Each call comes at least one interval after the start or the previous call.
    EXPECT_GE(times[0] - start, std::chrono::milliseconds(100));
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_GE(times[i] - times[i - 1], std::chrono::milliseconds(100)) << i;
    // Stopped and joined: nothing can call main any more.
    thread.waitForThreadToStop();
    EXPECT_EQ(thread.calls, calls);
}

TEST(HelperThread, OneShotCallsMainOnceAfterTheTruncatedIntervalThenStops)
{
    CountingThread thread(1.0f / 60, false);
    const auto start = Clock::now();
    thread.startThread();
    thread.waitForThreadToStop();
    EXPECT_EQ(thread.calls, 1);
    EXPECT_GE(thread.times().at(0) - start, std::chrono::milliseconds(16));
}

TEST(HelperThread, CancelDuringTheWaitEndsWithoutACall)
{
    CountingThread thread(60.0f, true);
    thread.startThread();
    thread.waitForThreadToStart();
    thread.cancel();
    thread.waitForThreadToStop();
    EXPECT_EQ(thread.calls, 0);
}

TEST(HelperThread, ANeverStartedObjectStopsAndIsDestroyedAtOnce)
{
    auto thread = std::make_unique<CountingThread>(60.0f, true);
    thread->cancel();
    thread->waitForThreadToStop();
    thread->stopThread();
    thread.reset();
    SUCCEED();
}

TEST(HelperThread, AnExceptionFromMainIsReportedAndTheThreadGoesOn)
{
    ExceptionReportLog::instance().take();
    CountingThread thread(0.001f, true, 1);
    thread.startThread();
    ASSERT_TRUE(waitUntil([&] { return thread.calls >= 3; }));
    thread.stopThread();
    const auto reports = ExceptionReportLog::instance().take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "HelperThread::processingThread");
    EXPECT_NE(reports[0].second.find("unit failed"), std::string::npos);
}

TEST(HelperThread, AOneShotThreadRestartedAThousandTimes)
{
    // As the player's timer: each start follows the previous call, while that run is still finishing.
    CountingThread thread(0.0f, false);
    for (int i = 1; i <= 1000; ++i) {
        thread.startThread();
        ASSERT_TRUE(waitUntil([&] { return thread.calls >= i; })) << i;
    }
    thread.waitForThreadToStop();
    EXPECT_EQ(thread.calls, 1000);

    // Restarts that do not wait replace the pending run: never two runs at once, at most one call each.
    CountingThread eager(0.0f, false);
    for (int i = 0; i < 200; ++i)
        eager.startThread();
    eager.waitForThreadToStop();
    EXPECT_LE(eager.calls, 200);
}

TEST(HelperThread, DestroyedRightAfterItsStart)
{
    for (int i = 0; i < 200; ++i) {
        CountingThread thread(0.0f, i % 2 == 0);
        thread.startThread();
    }
    SUCCEED();
}
