#pragma once
// Hands frames and their sound to a movie file writer on a thread of its own, so the writer converts
// and encodes one frame while the next is rendered. At most `capacity` frames wait; push blocks while
// the queue is full. The writer's first failure is thrown again by the next push and by finish.
// Thread contract: push and finish from one thread; the writer is used only by the queue's thread
// until finish returns or the queue is destroyed.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "Platform/Media/MovieFrame.h"

namespace Kinemora::Platform {
class MovieFileWriter;
}

namespace Orbel::Rendering {

class MovieEncodingQueue {
public:
    MovieEncodingQueue(Kinemora::Platform::MovieFileWriter& writer, std::size_t capacity);
    // Drops what still waits and stops the thread (a cancelled or failed movie).
    ~MovieEncodingQueue();

    MovieEncodingQueue(const MovieEncodingQueue&) = delete;
    MovieEncodingQueue& operator=(const MovieEncodingQueue&) = delete;

    // The frame, then `soundFrames` interleaved stereo frames of sound (none when 0).
    void push(Kinemora::Platform::MovieFrame frame, std::vector<std::int16_t> sound, std::size_t soundFrames);
    // Waits until everything pushed is written and stops the thread.
    void finish();

private:
    struct Item {
        Kinemora::Platform::MovieFrame frame;
        std::vector<std::int16_t> sound;
        std::size_t soundFrames = 0;
    };

    void run();
    void stop();
    void throwFailure();

    Kinemora::Platform::MovieFileWriter& m_writer;
    const std::size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Item> m_items;
    bool m_closing = false;
    bool m_abandoned = false;
    std::exception_ptr m_failure;
    std::thread m_thread;
};

} // namespace Orbel::Rendering
