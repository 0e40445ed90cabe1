#pragma once
// Special files named like media, made at test time, and a bounded wait for work that must not block on them.
#include "Support/WaitUntil.h"

#include <QFile>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kinemora::Testing {

// Makes a FIFO at path; false when it cannot.
inline bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Runs work on another thread and waits a bounded time for it to end. Work that blocks opening the FIFO at
// fifoPath is let go afterwards (the FIFO is opened for writing), so that the thread always ends.
inline ::testing::AssertionResult endsWithoutBlocking(const QString& fifoPath, const std::function<void()>& work)
{
    std::atomic<bool> ended{false};
    std::thread worker([&] {
        work();
        ended = true;
    });
    ::testing::AssertionResult result = waitUntil([&] { return ended.load(); }, std::chrono::seconds(10));
    while (!ended) {
        const int fd = ::open(QFile::encodeName(fifoPath).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        std::this_thread::yield();
    }
    worker.join();
    return result;
}

} // namespace Kinemora::Testing
