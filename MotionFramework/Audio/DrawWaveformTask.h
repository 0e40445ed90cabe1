#pragma once
// Turns the level buffer of a waveform data task into a vector path of one vertical stroke per column
// for one pixel length and one range of the source, on the draw waveform pool. It draws each column
// as soon as the buffer covers it and otherwise sleeps until woken or for at most 250 ms; the clip
// (held weakly) is told on the main thread when it runs out of data and when it ends.
// Path coordinates: x is the column, y a level in [-128/127, 1], 0 being silence.
// Thread contract: run() on a pool thread; cancel(), waveformDataUpdated() and waveformPath() from any
// thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Task.h"

namespace Orbel::Foundation {
class TaskPool;
}

namespace Orbel::MotionFramework {

class NewAudioClip;
class WaveformDataTask;

class DrawWaveformTask : public Foundation::Task, public std::enable_shared_from_this<DrawWaveformTask> {
public:
    DrawWaveformTask(const std::weak_ptr<NewAudioClip>& clip, const std::shared_ptr<WaveformDataTask>& dataTask,
                     std::uint32_t pixelLength, const MediaTime& start, const MediaTime& end);
    ~DrawWaveformTask() override;

    void run() override;

    // Stops the drawing (a task not yet started does nothing) and wakes it.
    void cancel();
    bool wasCancelled() const { return m_cancelled; }
    // More levels may be there: wakes the drawing without cancelling it.
    void waveformDataUpdated();
    // A copy of what is drawn so far.
    Graphics::BezierPath waveformPath() const;

    const std::shared_ptr<WaveformDataTask>& dataTask() const { return m_data_task; }
    std::uint32_t pixelLength() const { return m_pixel_length; }
    const MediaTime& start() const { return m_start; }
    const MediaTime& end() const { return m_end; }

private:
    void drawColumns();
    // False when cancelled meanwhile.
    bool waitForData();
    void drawColumn(std::uint32_t column, unsigned int minimum, unsigned int maximum);
    void postUpdate();

    std::weak_ptr<NewAudioClip> m_clip;
    std::shared_ptr<WaveformDataTask> m_data_task;
    std::uint32_t m_pixel_length;
    MediaTime m_start;
    MediaTime m_end;
    std::mutex m_wait_mutex;
    std::condition_variable m_wait_condition;
    // Set under the wait mutex by a wake that no one was waiting for yet, so it is not lost.
    bool m_wake_pending = false;
    std::atomic<bool> m_cancelled{false};
    Graphics::BezierPath m_path;
    mutable std::mutex m_path_mutex;
};

// The process-wide pool of two threads that draws waveforms; created on first use, never destroyed.
std::shared_ptr<Foundation::TaskPool> drawWaveformTaskPoolInstance();

} // namespace Orbel::MotionFramework
