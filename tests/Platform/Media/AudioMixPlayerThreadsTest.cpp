// The mix player's sound goes on while the main thread is busy: the sink takes it on its own thread.
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "Platform/Media/AudioComposition.h"
#include "Platform/Media/AudioMixPlayer.h"
#include "TestAudioSinks.h"

namespace Kinemora::Platform {
namespace {

using Testing::TestSinks;
using Testing::ThreadedAudioSink;

constexpr int ThreadsRate = AudioComposition::FrameRate;

TEST(AudioMixPlayerThreads, AStalledMainThreadDoesNotStarveTheSound)
{
    // A quarter of a second: more than the 200 ms the main thread stalls when playback starts.
    const std::size_t frames = ThreadsRate / 4;
    TestSinks sinks([frames] { return std::make_unique<ThreadedAudioSink>(frames); });
    AudioComposition composition;
    const int track = composition.addTrack();
    composition.insert(track, 0, ThreadsRate, [] {
        AudioComposition::Samples samples(std::size_t(ThreadsRate) * 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(i / 2 % 30000);
        return samples;
    });
    AudioMixPlayer player(composition);
    player.play();
    auto& sink = *static_cast<ThreadedAudioSink*>(sinks.last);

    // The main thread neither returns to its event loop nor calls the player until the sound is out.
    ASSERT_EQ(sink.played.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    const auto samples = sink.played.get();
    ASSERT_EQ(samples.size(), frames * 2);
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        wrong += samples[i] != static_cast<std::int16_t>(i / 2 % 30000);
    EXPECT_EQ(wrong, 0u);
    EXPECT_DOUBLE_EQ(player.currentTime(), 0.25);
    player.pause();
}

} // namespace
} // namespace Kinemora::Platform
