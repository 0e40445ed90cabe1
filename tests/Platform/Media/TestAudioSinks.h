#pragma once
// Sound outputs for tests of the mix player: one the test plays by hand, and one that plays on a thread
// of its own as fast as it can. While a TestSinks scope lives, players make their sinks with it.
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "Platform/Media/AudioSink.h"

namespace Kinemora::Testing {

class ManualAudioSink : public Platform::AudioSink {
public:
    bool start(Platform::AudioSinkSource& source) override;
    void stop() override { m_source = nullptr; }
    std::int64_t framesPlayed() const override { return m_played; }
    bool failed() const override { return false; }

    // Plays the next frames as an output would; their interleaved stereo samples.
    std::vector<std::int16_t> play(std::size_t frames);

    int starts = 0;

private:
    Platform::AudioSinkSource* m_source = nullptr;
    std::int64_t m_played = 0;
};

// Plays `frames` frames in small pieces on its own thread after each start, then fulfils `played`.
class ThreadedAudioSink : public Platform::AudioSink {
public:
    explicit ThreadedAudioSink(std::size_t frames)
        : m_frames(frames)
    {
    }
    ~ThreadedAudioSink() override { stop(); }

    bool start(Platform::AudioSinkSource& source) override;
    void stop() override;
    std::int64_t framesPlayed() const override { return m_played.load(); }
    bool failed() const override { return false; }

    // The samples played, ready once the frames have been played.
    std::future<std::vector<std::int16_t>> played;

private:
    std::size_t m_frames;
    std::thread m_thread;
    std::atomic<std::int64_t> m_played{0};
};

// Makes the players' sinks with `maker` while it lives; the last sink made stays reachable.
class TestSinks {
public:
    explicit TestSinks(std::function<std::unique_ptr<Platform::AudioSink>()> maker);
    ~TestSinks();
    TestSinks(const TestSinks&) = delete;
    TestSinks& operator=(const TestSinks&) = delete;

    Platform::AudioSink* last = nullptr;
};

} // namespace Kinemora::Testing
