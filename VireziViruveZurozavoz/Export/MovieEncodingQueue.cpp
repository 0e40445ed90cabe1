/*
 * Passes frames and sound from the rendering thread to one worker that feeds the writer in order.
 * One mutex guards the items, the flags and the failure, and one condition variable wakes both
 * sides, hence notify_all throughout. finish lets the worker empty the queue, while destruction
 * makes it leave after the item in hand.
 */
#include "VireziViruveZurozavoz/Export/MovieEncodingQueue.h"

#include <utility>

#include "Platform/Media/MovieFileWriter.h"

namespace Orbel::Rendering {

// A capacity of 0 becomes 1, since push would otherwise wait for room that never comes.
MovieEncodingQueue::MovieEncodingQueue(Kinemora::Platform::MovieFileWriter& writer, std::size_t capacity)
    : m_writer(writer)
    , m_capacity(capacity > 0 ? capacity : 1)
{
    m_thread = std::thread([this] { run(); });
}

MovieEncodingQueue::~MovieEncodingQueue()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_abandoned = true;
    }
    stop();
}

void MovieEncodingQueue::push(Kinemora::Platform::MovieFrame frame, std::vector<std::int16_t> sound,
                              std::size_t soundFrames)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_items.size() < m_capacity || m_failure; });
    if (m_failure)
        std::rethrow_exception(m_failure);
    m_items.push_back(Item{std::move(frame), std::move(sound), soundFrames});
    m_changed.notify_all();
}

void MovieEncodingQueue::finish()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_closing = true;
    }
    stop();
    // Read without the lock: stop has joined the worker, so nothing else writes it.
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void MovieEncodingQueue::stop()
{
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void MovieEncodingQueue::run()
{
    for (;;) {
        Item item;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] { return m_abandoned || m_closing || !m_items.empty(); });
            // When closing, the worker leaves only once the queue is empty; when abandoned, it
            // leaves at once.
            if (m_abandoned || m_items.empty())
                return;
            item = std::move(m_items.front());
            m_items.pop_front();
        }
        m_changed.notify_all();
        try {
            m_writer.appendFrame(item.frame);
            if (item.soundFrames > 0)
                m_writer.appendAudio(item.sound.data(), item.soundFrames);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_failure = std::current_exception();
            // The worker ends here, so waiting items are dropped and a blocked push is woken to
            // throw.
            m_items.clear();
            m_changed.notify_all();
            return;
        }
    }
}

} // namespace Orbel::Rendering
