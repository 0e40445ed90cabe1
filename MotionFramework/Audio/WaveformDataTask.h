#pragma once
// Decodes the sound file of an audio clip once, on the waveform data pool, into a level buffer of
// 4000 signed 8-bit samples a second, and tells the clip on the main thread after each chunk. It
// holds the clip weakly: a clip gone meanwhile makes those calls do nothing.
// Thread contract: run() on a pool thread; cancel(), the flags and the buffer from any thread.
#include <atomic>
#include <memory>

#include "MotionFramework/Audio/WaveformDataBuffer.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/Task.h"

namespace Orbel::Foundation {
class TaskPool;
}

namespace Orbel::MotionFramework {

class NewAudioClip;

class WaveformDataTask : public Foundation::Task, public std::enable_shared_from_this<WaveformDataTask> {
public:
    static constexpr unsigned int SamplesPerSecond = 4000;

    WaveformDataTask(const std::weak_ptr<NewAudioClip>& clip, const Foundation::String& path);
    ~WaveformDataTask() override;

    void run() override;

    // A task cancelled before it runs does nothing and never finishes; one that is decoding stops at
    // the next chunk and finishes.
    void cancel() { m_cancelled = true; }
    bool wasCancelled() const { return m_cancelled; }
    // Set once decoding has ended, normally or by an exception.
    bool isFinished() const { return m_finished; }

    WaveformDataBuffer& buffer() { return m_buffer; }
    const WaveformDataBuffer& buffer() const { return m_buffer; }

private:
    void decode();
    void postUpdate();

    std::weak_ptr<NewAudioClip> m_clip;
    Foundation::String m_path;
    WaveformDataBuffer m_buffer;
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_cancelled{false};
};

// The process-wide pool of two threads that decodes waveforms; created on first use, never destroyed.
std::shared_ptr<Foundation::TaskPool> waveformDataTaskPoolInstance();

} // namespace Orbel::MotionFramework
