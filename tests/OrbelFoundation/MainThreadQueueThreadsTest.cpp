/*
 * Tests the queue that carries functions from any thread to the main thread, where they wait until
 * ExecuteMainThreadFunctions drains them. The cases cover push order, a function that throws, and
 * pool workers pushing while the main thread drains. The queue and the report log are shared by
 * the whole process, so the fixture empties both before each test.
 */
#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "OrbelFoundation/AutoMemoryPool.h"
#include "OrbelFoundation/ExceptionReportLog.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "OrbelFoundation/Task.h"
#include "OrbelFoundation/TaskPool.h"
#include "Support/WaitUntil.h"

using namespace Orbel::Foundation;

namespace {

class MainThreadQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ExceptionReportLog::instance().take();
        ExecuteMainThreadFunctions(); // whatever an earlier test left
    }

    // Only the main thread touches the log: the queued functions run there.
    std::vector<std::string> log;
};

TEST_F(MainThreadQueueTest, RunsFunctionsInPushOrderAndLaterPushesAtTheNextDrain)
{
    PerformFunctionOnMainThread([this] { log.push_back("main 1"); });
    std::thread worker([this] { PerformFunctionOnMainThread([this] { log.push_back("worker"); }); });
    // Joining here fixes the worker's push between the two from the main thread; otherwise the
    // expected order would be a matter of luck.
    worker.join();
    PerformFunctionOnMainThread([this] {
        log.push_back("main 2");
        // Pushed while a batch is running, so it waits for the next drain. A function that keeps
        // pushing itself cannot trap the drain in an endless loop.
        PerformFunctionOnMainThread([this] { log.push_back("pushed while draining"); });
    });
    // Even a push from the main thread is only queued, not run on the spot.
    EXPECT_TRUE(log.empty());

    ExecuteMainThreadFunctions();
    EXPECT_EQ(log, (std::vector<std::string>{"main 1", "worker", "main 2"}));
    ExecuteMainThreadFunctions();
    EXPECT_EQ(log.back(), "pushed while draining");
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(MainThreadQueueTest, AFailingFunctionIsReportedAndTheRestOfItsBatchRuns)
{
    PerformFunctionOnMainThread([this] { log.push_back("before"); });
    PerformFunctionOnMainThread([] { throw std::runtime_error("hand-back failed"); });
    PerformFunctionOnMainThread([this] { log.push_back("after"); });

    ExecuteMainThreadFunctions();

    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    // take also empties the log. A report pairs the place that caught the exception with a text
    // that contains its message.
    const auto reports = ExceptionReportLog::instance().take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "MainThreadQueue::popExecute");
    EXPECT_NE(reports[0].second.find("hand-back failed"), std::string::npos) << reports[0].second;
}

// The whole road: pool workers hand results back while the main thread drains.
class HandBackTask : public Task {
public:
    HandBackTask(int id, std::vector<int>& results)
        : m_id(id)
        , m_results(results)
    {
    }

    void run() override
    {
        AutoMemoryPool scope;
        for (int step = 0; step < 50; ++step)
            PerformFunctionOnMainThread([this, step] { m_results.push_back(m_id * 1000 + step); });
    }

private:
    int m_id;
    std::vector<int>& m_results;
};

TEST_F(MainThreadQueueTest, WorkersHandBackWhileTheMainThreadDrains)
{
    std::vector<int> results;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> onMainThread{true};
    {
        TaskPool pool(2);
        std::vector<std::shared_ptr<HandBackTask>> tasks;
        for (int id = 0; id < 4; ++id) {
            tasks.push_back(std::make_shared<HandBackTask>(id, results));
            pool.addTask(tasks.back());
        }
        PerformFunctionOnMainThread([&] { onMainThread = std::this_thread::get_id() == mainThread; });
        // The wait is handed the drain function, as results grow only when this thread drains.
        EXPECT_TRUE(Kinemora::Testing::waitUntil([&] { return results.size() >= 200; },
                                                 Kinemora::Testing::DefaultWaitLimit, ExecuteMainThreadFunctions));
        for (auto& task : tasks)
            task->wait();
    }
    ExecuteMainThreadFunctions();

    EXPECT_TRUE(onMainThread);
    ASSERT_EQ(results.size(), 200u);
    // Each task's hand-backs arrive in the order it pushed them.
    std::vector<int> next(4, 0);
    for (int result : results) {
        const int id = result / 1000;
        // 3007 means step 7 of task 3. Tasks may interleave freely, but each one's steps must
        // count up from 0.
        EXPECT_EQ(result % 1000, next[id]++);
    }
}

} // namespace
