#pragma once
// Small synchronisation helpers for the pool and queue tests, on the standard library only.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "OrbelFoundation/Task.h"

namespace ThreadingTest {

// Closed until opened; wait() blocks while closed.
class Gate {
public:
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_condition.notify_all();
    }

    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_condition.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_open = false;
};

// What the tasks of one test did: the order they started in and how many ran at once.
class Board {
public:
    void started(int id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_started.push_back(id);
        m_most_running = std::max(m_most_running, ++m_running);
        m_condition.notify_all();
    }

    void ended()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        --m_running;
    }

    // Blocks until that many tasks have started; returns their ids in starting order.
    std::vector<int> waitForStarted(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_condition.wait(lock, [&] { return m_started.size() >= count; });
        return m_started;
    }

    std::vector<int> startedSoFar()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_started;
    }

    int mostRunning()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_most_running;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    std::vector<int> m_started;
    int m_running = 0;
    int m_most_running = 0;
};

// Starts, then holds its worker until released (or, with stopOnCancel, until it is cancelled).
class HeldTask : public Orbel::Foundation::Task {
public:
    HeldTask(Board& board, int id, bool stopOnCancel = false)
        : m_board(board)
        , m_id(id)
        , m_stop_on_cancel(stopOnCancel)
    {
    }

    void run() override
    {
        ran = true;
        m_board.started(m_id);
        if (m_stop_on_cancel) {
            while (!isCancelled())
                std::this_thread::yield();
            sawCancel = true;
        } else {
            release.wait();
        }
        m_board.ended();
    }

    void wasRemoved() override { ++removed; }

    Gate release;
    std::atomic<bool> ran{false};
    std::atomic<bool> sawCancel{false};
    std::atomic<int> removed{0};

private:
    Board& m_board;
    int m_id;
    bool m_stop_on_cancel;
};

} // namespace ThreadingTest
