#pragma once
// Where a playing mix's sound goes: an output that takes 16-bit interleaved stereo frames at 44100 Hz
// from a source on a thread of its own, so the sound never waits for the main thread.
#include <cstddef>
#include <cstdint>

namespace Kinemora::Platform {

class AudioSinkSource {
public:
    virtual ~AudioSinkSource() = default;
    // Decodes what the first reads need; called on the sink's thread before them.
    virtual void prepare() = 0;
    // Fills `frames` frames (silence past the end). Called on the sink's thread.
    virtual void read(std::int16_t* samples, std::size_t frames) = 0;
};

class AudioSink {
public:
    virtual ~AudioSink() = default;
    // Starts taking sound from the source, which lives until stop; false when there is no output.
    virtual bool start(AudioSinkSource& source) = 0;
    // Stops taking sound; no read runs after it returns.
    virtual void stop() = 0;
    // Frames heard since the last start. Thread-safe.
    virtual std::int64_t framesPlayed() const = 0;
    // The output failed after it started. Thread-safe.
    virtual bool failed() const = 0;
};

} // namespace Kinemora::Platform
