#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "OrbelFoundation/ExceptionReportLog.h"
#include "OrbelFoundation/TaskPool.h"
#include "Support/WaitUntil.h"
#include "ThreadingTestTools.h"

using namespace ThreadingTest;
using Orbel::Foundation::Task;
using Orbel::Foundation::TaskPool;

namespace {

std::shared_ptr<HeldTask> held(Board& board, int id, bool stopOnCancel = false)
{
    return std::make_shared<HeldTask>(board, id, stopOnCancel);
}

TEST(TaskPool, RunsTasksInTheOrderAddedAtMostOnePerThread)
{
    Board board;
    TaskPool pool(2);
    std::vector<std::shared_ptr<HeldTask>> tasks;
    for (int id = 0; id < 5; ++id) {
        tasks.push_back(held(board, id));
        pool.addTask(tasks.back());
    }

    std::vector<int> first = board.waitForStarted(2);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<int>{0, 1}));
    // Both workers are held: nothing else may start (mostRunning() below counts any task that did).
    EXPECT_EQ(board.startedSoFar().size(), 2u);

    // Each release frees one worker, which must take the oldest queued task.
    for (int id = 0; id < 3; ++id) {
        tasks[id]->release.open();
        EXPECT_EQ(board.waitForStarted(id + 3).back(), id + 2);
    }
    for (auto& task : tasks) {
        task->release.open();
        task->wait();
    }
    EXPECT_EQ(board.mostRunning(), 2);
}

TEST(TaskPool, RemovingTakesOnlyQueuedTasksAndTellsThem)
{
    Board board;
    TaskPool pool(1);
    auto running = held(board, 0);
    auto queued = held(board, 1);
    auto alsoQueued = held(board, 2);
    auto lastQueued = held(board, 3);
    for (const auto& task : {running, queued, alsoQueued, lastQueued})
        pool.addTask(task);
    board.waitForStarted(1);

    pool.removeTask(queued);
    pool.removeTask(running);
    pool.removeTasks({alsoQueued, lastQueued, queued});
    EXPECT_EQ(queued->removed, 1);
    EXPECT_EQ(alsoQueued->removed, 1);
    EXPECT_EQ(lastQueued->removed, 1);
    EXPECT_EQ(running->removed, 0);

    running->release.open();
    running->wait();
    pool.removeTask(running);
    EXPECT_EQ(running->removed, 0);

    // The pool goes on with what is added next; the removed tasks never ran.
    auto next = held(board, 4);
    next->release.open();
    pool.addTask(next);
    next->wait();
    EXPECT_EQ(board.startedSoFar(), (std::vector<int>{0, 4}));
    EXPECT_FALSE(queued->ran);
}

TEST(TaskPool, CancellingRemovesQueuedTasksAndWaitsForRunningOnes)
{
    Board board;
    TaskPool pool(1);
    auto running = held(board, 0, true);
    auto queued = held(board, 1);
    pool.addTask(running);
    pool.addTask(queued);
    board.waitForStarted(1);

    pool.cancelTasks({running, queued});

    EXPECT_TRUE(running->sawCancel);
    EXPECT_EQ(running->removed, 0);
    EXPECT_EQ(queued->removed, 1);
    EXPECT_FALSE(queued->ran);
    running->wait(); // finished before cancelTasks returned
}

// Without the finish of a removed task, each wait below blocks until the test's time-out.
TEST(TaskPool, ARemovedTaskReleasesItsWaitersAndALaterCancel)
{
    Board board;
    TaskPool pool(1);
    auto running = held(board, 0);
    auto removed = held(board, 1);
    auto cancelled = held(board, 2);
    for (const auto& task : {running, removed, cancelled})
        pool.addTask(task);
    board.waitForStarted(1);

    std::thread waiter([&removed] { removed->wait(); });
    pool.removeTask(removed);
    waiter.join();
    pool.cancelTasks({removed});
    pool.cancelTasks({cancelled});
    cancelled->wait();
    pool.cancelTasks({cancelled});

    EXPECT_FALSE(removed->ran);
    EXPECT_FALSE(cancelled->ran);
    EXPECT_EQ(removed->removed, 1);
    EXPECT_EQ(cancelled->removed, 1);
    running->release.open();
    running->wait();
}

TEST(TaskPool, DestroyingStopsBeforeQueuedTasksAndWaitsForRunningOnes)
{
    Board board;
    auto pool = std::make_unique<TaskPool>(1);
    auto running = held(board, 0);
    auto queued = held(board, 1);
    // Should the pool wrongly start it, it ends at once: the test fails instead of hanging.
    queued->release.open();
    Gate stopping;
    pool->setStoppingHook([&] { stopping.open(); });
    pool->addTask(running);
    pool->addTask(queued);
    board.waitForStarted(1);

    std::thread destroyer([&] { pool.reset(); });
    // The running task ends only after the destructor has asked the worker to stop.
    stopping.wait();
    running->release.open();
    destroyer.join();

    EXPECT_TRUE(running->ran);
    EXPECT_FALSE(queued->ran);
    EXPECT_EQ(queued->removed, 0);
}

class FailingTask : public Task {
public:
    void run() override { throw std::runtime_error("task failed"); }
};

TEST(TaskPool, AFailingTaskIsReportedAndStillCountsAsFinished)
{
    ExceptionReportLog::instance().take();
    TaskPool pool(1);
    auto failing = std::make_shared<FailingTask>();
    pool.addTask(failing);
    failing->wait();
    pool.cancelTasks({failing});

    const auto reports = ExceptionReportLog::instance().take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "TaskPool::processTasksInThread");
    EXPECT_NE(reports[0].second.find("task failed"), std::string::npos) << reports[0].second;

    // The worker goes on.
    Board board;
    auto next = held(board, 0);
    next->release.open();
    pool.addTask(next);
    next->wait();
}

TEST(TaskPool, ATaskCancelledWhileQueuedIsDroppedAndReleasesItsWaiters)
{
    Board board;
    TaskPool pool(1);
    TaskPool otherPool(1);
    auto running = held(board, 0);
    auto queued = held(board, 1);
    queued->release.open(); // should it run after all, it ends
    pool.addTask(running);
    pool.addTask(queued);
    board.waitForStarted(1);

    // Not in the other pool's queue: that pool cancels it and waits for it.
    std::thread canceller([&] { otherPool.cancelTasks({queued}); });
    EXPECT_TRUE(Kinemora::Testing::waitUntil([&] { return queued->isCancelled(); }));
    running->release.open();
    canceller.join();

    EXPECT_FALSE(queued->ran);
    EXPECT_EQ(queued->removed, 0);
}

} // namespace
