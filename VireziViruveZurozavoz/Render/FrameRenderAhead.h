#pragma once
// Renders the frames of a known list of intervals ahead of their use, on several threads: each thread
// has its own copy of the movie, frame renderer and session, takes the next frame not yet begun, and
// stays at most `window` frames ahead of the frame last taken. Finished frames wait for their turn in
// at most `waitingBytes` of pixels besides the next frame to be taken (which always gets in), whatever the
// number of threads: a thread whose frame does not fit keeps it until it does or is the next. Frames are
// taken in list order, each once; a frame whose rendering threw gives that exception when taken. A thread
// lets its 3-D pixel buffer go after frames that drew without it (PixelBufferFactory::releaseIdleBuffer),
// and the last frames and decoders of movies it no longer draws (AVVideoSource::releaseIdleFrames).
// Thread contract: made, used and destroyed on one thread (the job's); the copies are its to give away.
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "Imaging/Images/RowOrder.h"
#include "MotionFramework/Core/RenderingTypes.h"
#include "MotionFramework/Core/TimeInterval.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::Imaging {
class Image;
}

namespace Orbel::MotionFramework {
class Exporter;
class NewMotionModel;
} // namespace Orbel::MotionFramework

namespace Orbel::Rendering {

class FrameRenderAhead {
public:
    // One thread per copy; every thread's session starts with the settings. The frames' rows run in that order.
    // Where a thread cannot start, those that did are stopped and the error is thrown.
    FrameRenderAhead(std::vector<std::shared_ptr<MotionFramework::NewMotionModel>> copies,
                     const Foundation::Properties& settings, std::vector<MotionFramework::TimeInterval> intervals,
                     const geometry::Size& size, std::size_t window, std::size_t waitingBytes,
                     Imaging::RowOrder rows = Imaging::RowOrder::TopRowFirst);
    // Stops the threads; frames not taken are dropped.
    ~FrameRenderAhead();

    FrameRenderAhead(const FrameRenderAhead&) = delete;
    FrameRenderAhead& operator=(const FrameRenderAhead&) = delete;

    std::size_t frameCount() const { return m_intervals.size(); }
    const MotionFramework::TimeInterval& interval(std::size_t index) const { return m_intervals[index]; }
    // Waits for the frame; indices must rise from one call to the next.
    boost::shared_ptr<Imaging::Image> take(std::size_t index);
    // The most bytes of pixels that finished frames held at once while waiting to be taken.
    std::size_t mostWaitingBytes();

private:
    struct Frame {
        boost::shared_ptr<Imaging::Image> image;
        std::exception_ptr failure;
        std::size_t bytes = 0;
    };

    void work(MotionFramework::Exporter& exporter, const MotionFramework::MotionSessionPtr& session);
    // Ends every thread started, each after the frame it is rendering.
    void stop();

    const std::vector<MotionFramework::TimeInterval> m_intervals;
    const geometry::Size m_size;
    const Imaging::RowOrder m_rows;
    const std::size_t m_window;
    const std::size_t m_waitingBytesAllowed;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::size_t, Frame> m_finished;
    std::size_t m_waitingBytes = 0;
    std::size_t m_mostWaitingBytes = 0;
    std::size_t m_nextToRender = 0;
    std::size_t m_nextToTake = 0;
    bool m_stopping = false;
    std::vector<std::unique_ptr<MotionFramework::Exporter>> m_exporters;
    std::vector<MotionFramework::MotionSessionPtr> m_sessions;
    std::vector<std::thread> m_threads;
};

} // namespace Orbel::Rendering
