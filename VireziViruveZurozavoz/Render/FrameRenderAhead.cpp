/*
 * Renders a list of frames on worker threads and hands them over in order to one consumer. Each
 * worker claims an index, renders it without the lock and puts the result in m_finished, where
 * take waits for it. One mutex guards the two counters, the finished frames and their byte count,
 * and one condition variable serves both directions: workers wait for the window or for room, the
 * consumer for its frame. Because the waiters differ, changes are announced with notify_all.
 */
#include "VireziViruveZurozavoz/Render/FrameRenderAhead.h"

#include <algorithm>
#include <utility>

#include <boost/make_shared.hpp>

#include "Imaging/Images/Image.h"
#include "Imaging/Models/PixelBufferFactory.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Rendering/Exporter.h"
#include "MotionFramework/Video/AVVideoSource.h"

namespace Orbel::Rendering {

// A window of 0 is raised to 1; with 0 no worker could begin frame 0 and take(0) would wait
// forever.
FrameRenderAhead::FrameRenderAhead(std::vector<std::shared_ptr<MotionFramework::NewMotionModel>> copies,
                                   const Foundation::Properties& settings,
                                   std::vector<MotionFramework::TimeInterval> intervals, const geometry::Size& size,
                                   std::size_t window, std::size_t waitingBytes, Imaging::RowOrder rows)
    : m_intervals(std::move(intervals))
    , m_size(size)
    , m_rows(rows)
    , m_window(window > 0 ? window : 1)
    , m_waitingBytesAllowed(waitingBytes)
{
    // Everything a thread uses is made here and freed after the threads have ended, on this thread, so
    // the copies of the movie never change threads in between and the settings are never read across.
    for (const auto& copy : copies) {
        m_sessions.push_back(boost::make_shared<MotionFramework::MotionSession>());
        m_sessions.back()->settings = settings;
        m_exporters.push_back(std::make_unique<MotionFramework::Exporter>(copy));
    }
    // The threads hold references into m_exporters and m_sessions, so both vectors are complete
    // before the first thread starts and must not grow afterwards.
    try {
        for (std::size_t i = 0; i < m_exporters.size(); ++i)
            m_threads.emplace_back([this, i] { work(*m_exporters[i], m_sessions[i]); });
    } catch (...) {
        // A thread that could not start: the ones that did are stopped before the error leaves.
        stop();
        // The destructor does not run for an object whose constructor throws, and destroying a
        // thread that was not joined would terminate the program.
        throw;
    }
}

FrameRenderAhead::~FrameRenderAhead()
{
    stop();
}

void FrameRenderAhead::stop()
{
    {
        // Setting the flag under the mutex keeps a worker from missing it between testing its
        // condition and going to sleep.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (auto& thread : m_threads)
        thread.join();
}

boost::shared_ptr<Imaging::Image> FrameRenderAhead::take(std::size_t index)
{
    Frame frame;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The frames before it are no longer wanted, and it gets in whatever waits.
        m_nextToTake = std::max(m_nextToTake, index);
        m_changed.notify_all();
        // The index must be below frameCount(), since a frame that is not in the list never
        // arrives.
        m_changed.wait(lock, [&] { return m_finished.count(index) > 0; });
        // Moving the frame out empties its image but leaves the entry's byte count as it was, so
        // the loop below still subtracts it.
        frame = std::move(m_finished[index]);
        // Frames skipped by the caller are dropped with this one.
        const auto end = m_finished.upper_bound(index);
        for (auto each = m_finished.begin(); each != end; ++each)
            m_waitingBytes -= each->second.bytes;
        m_finished.erase(m_finished.begin(), end);
        m_nextToTake = index + 1;
    }
    m_changed.notify_all();
    // The frame is already removed and the counters have moved on, so the caller can go on to
    // later frames after catching this.
    if (frame.failure)
        std::rethrow_exception(frame.failure);
    return frame.image;
}

void FrameRenderAhead::work(MotionFramework::Exporter& exporter, const MotionFramework::MotionSessionPtr& session)
{
    for (;;) {
        std::size_t index = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // With a window of 3 and frame 5 next to be taken, frames 5, 6 and 7 may begin while 8
            // waits.
            m_changed.wait(lock, [this] {
                return m_stopping || m_nextToRender >= m_intervals.size() || m_nextToRender < m_nextToTake + m_window;
            });
            if (m_stopping || m_nextToRender >= m_intervals.size())
                return;
            index = m_nextToRender++;
        }
        Frame frame;
        try {
            frame.image = exporter.imageForTimeInterval(m_intervals[index], m_size, session, m_rows);
        } catch (...) {
            frame.failure = std::current_exception();
        }
        Imaging::PixelBufferFactory::instance()->releaseIdleBuffer();
        MotionFramework::AVVideoSource::releaseIdleFrames();
        // A row of 7680 bytes and 1080 rows count as 8294400 bytes. A failed frame counts as 0.
        if (frame.image)
            frame.bytes = std::size_t(frame.image->bytesPerLine()) * std::size_t(frame.image->pixelsHigh());
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The frame the consumer needs next skips the byte limit; otherwise take could wait
            // for a frame that itself waits for room. With 100 bytes allowed and 80 held, a
            // 30-byte frame 7 waits while frame 5 is next, but enters once 7 is next.
            m_changed.wait(lock, [&] {
                return m_stopping || index <= m_nextToTake || m_waitingBytes + frame.bytes <= m_waitingBytesAllowed;
            });
            if (m_stopping)
                return;
            // A frame the consumer has already skipped past is dropped here, since no later take
            // would ask for it.
            if (index >= m_nextToTake) {
                m_waitingBytes += frame.bytes;
                m_mostWaitingBytes = std::max(m_mostWaitingBytes, m_waitingBytes);
                m_finished.emplace(index, std::move(frame));
            }
        }
        m_changed.notify_all();
    }
}

std::size_t FrameRenderAhead::mostWaitingBytes()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_mostWaitingBytes;
}

} // namespace Orbel::Rendering
