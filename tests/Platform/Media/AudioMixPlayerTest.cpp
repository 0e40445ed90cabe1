// The mix player through a test sink: its clock is what the sink has played, it stops at the duration,
// and each play hears the tracks and levels of its own moment.
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Media/AudioComposition.h"
#include "Platform/Media/AudioMixParameters.h"
#include "Platform/Media/AudioMixPlayer.h"
#include "TestAudioSinks.h"

namespace Kinemora::Platform {
namespace {

using Testing::ManualAudioSink;
using Testing::TestSinks;

constexpr int Rate = AudioComposition::FrameRate;

// One second of a constant level on a new track at `firstFrame`.
int addSecond(AudioComposition& composition, std::int16_t level, std::int64_t firstFrame = 0)
{
    const int track = composition.addTrack();
    composition.insert(track, firstFrame, Rate,
                       [level] { return AudioComposition::Samples(std::size_t(Rate) * 2, level); });
    return track;
}

std::shared_ptr<const AudioMixParameters> volumes(const std::vector<std::pair<int, float>>& levels)
{
    auto parameters = std::make_shared<AudioMixParameters>();
    for (const auto& [track, volume] : levels) {
        AudioTrackLevels trackLevels(track);
        trackLevels.setVolume(volume);
        parameters->add(trackLevels);
    }
    return parameters;
}

class AudioMixPlayerTest : public ::testing::Test {
protected:
    ManualAudioSink& sink() { return *static_cast<ManualAudioSink*>(sinks.last); }

    TestSinks sinks{[] { return std::make_unique<ManualAudioSink>(); }};
    AudioComposition composition;
};

TEST_F(AudioMixPlayerTest, TheClockIsWhatTheSinkPlayedUpToTheDuration)
{
    addSecond(composition, 1000);
    AudioMixPlayer player(composition);
    EXPECT_EQ(player.status(), AudioMixPlayer::Status::Unknown);
    EXPECT_EQ(sinks.last, nullptr);
    player.play();
    ASSERT_NE(sinks.last, nullptr);
    EXPECT_EQ(player.status(), AudioMixPlayer::Status::ReadyToPlay);
    EXPECT_EQ(player.currentTime(), 0.0);

    EXPECT_EQ(sink().play(Rate / 4), std::vector<std::int16_t>(Rate / 2, 1000));
    EXPECT_DOUBLE_EQ(player.currentTime(), 0.25);
    // Past the end the sink hears silence and the clock stays at the duration.
    const auto rest = sink().play(Rate);
    EXPECT_EQ(rest[0], 1000);
    EXPECT_EQ(rest[(Rate * 3 / 4 - 1) * 2], 1000);
    EXPECT_EQ(rest[(Rate * 3 / 4) * 2], 0);
    EXPECT_DOUBLE_EQ(player.currentTime(), 1.0);

    // A seek while playing goes on from there; a pause keeps the position.
    player.seek(0.5);
    sink().play(Rate / 10);
    EXPECT_DOUBLE_EQ(player.currentTime(), 0.6);
    player.pause();
    sink().play(Rate / 10);
    EXPECT_DOUBLE_EQ(player.currentTime(), 0.6);
}

TEST_F(AudioMixPlayerTest, TracksAndLevelsGivenAfterAPlayAreHeardFromTheNextPlay)
{
    const int first = addSecond(composition, 1000);
    AudioMixPlayer player(composition);
    player.setAudioMix(volumes({{first, 0.5f}}));
    player.play();
    EXPECT_EQ(sink().play(10)[0], 500);

    const int second = addSecond(composition, 2000);
    player.setAudioMix(volumes({{first, 0.25f}, {second, 1.0f}}));
    EXPECT_EQ(sink().play(10)[0], 500);

    player.play();
    EXPECT_EQ(sink().starts, 2);
    EXPECT_EQ(sink().play(10)[0], 2250);
    EXPECT_NEAR(player.currentTime(), 30.0 / Rate, 1e-9);
}

TEST(AudioMixPlayer, WithoutAnOutputThePlayerFailsAndMovesOnlyBySeeking)
{
    struct NoOutput : AudioSink {
        bool start(AudioSinkSource&) override { return false; }
        void stop() override {}
        std::int64_t framesPlayed() const override { return 0; }
        bool failed() const override { return false; }
    };
    TestSinks sinks([] { return std::make_unique<NoOutput>(); });
    AudioComposition composition;
    addSecond(composition, 1000);
    AudioMixPlayer player(composition);
    player.seek(0.5);
    player.play();
    EXPECT_EQ(player.status(), AudioMixPlayer::Status::Failed);
    EXPECT_EQ(player.currentTime(), 0.5);
    player.seek(2);
    EXPECT_EQ(player.currentTime(), 1.0);
}

} // namespace
} // namespace Kinemora::Platform
