// Playback step by step through the player's timer thread and the main-thread queue: the natural end, a
// step queued before a stop, the clock taken from the sound or the wall clock (a scripted mix, and the
// platform mix through a test sound output), and the end of a player that has played: destroyed on the
// main thread when its last owner lets go, its timer and preloader threads ended and its photo released.
#include "CountingProxy.h"
#include "PlayerTestSupport.h"
#include "SteppedSoundSupport.h"
#include "TestAudioSinks.h"

#include "Imaging/Loading/ImageProxy.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "OrbelFoundation/URL.h"
#include "Platform/Media/AudioSink.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <atomic>
#include <filesystem>

using namespace PlayerTest;
using Kinemora::Testing::waitUntil;

namespace {

// Runs the steps of one player and lets it go at the end.
class PlayerSteps : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (player) {
            player->stopPlayingOnlyPaused(false);
            EXPECT_TRUE(letGo(player));
        }
    }

    void play(const Movie& m, float from = 0.0f)
    {
        player = playerFor(m, clock);
        player->setPlayTime(MediaTime(from));
        player->beginPlaying();
    }

    // The next step, after the clock moved on.
    ::testing::AssertionResult stepAfter(float seconds)
    {
        clock->advance(seconds);
        return runNextStep(*player, queued);
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<Player> player;
    unsigned long queued = 0;
};

TEST_F(PlayerSteps, TheNaturalEndSetsTheLengthCapturedAtTheStartAndReportsTrue)
{
    Movie m = movie(10.0f);
    ScriptedMixes noMix;
    play(m);
    Signals heard(*player);
    ASSERT_TRUE(stepAfter(4.0f));
    EXPECT_EQ(player->playTime(), MediaTime(4.0f));

    // An edit within 1/600 s keeps the playback and the length it ends at.
    m.setDuration(10.0f + 1.0f / 1024);
    player->modelChanged();
    ASSERT_TRUE(player->isPlaying());

    ASSERT_TRUE(stepAfter(7.0f));
    EXPECT_EQ(player->playTime(), MediaTime(10.0f));
    EXPECT_EQ(heard.ends, std::vector<bool>{true});
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(m.clip->renderings, (std::vector<int>{2, -2}));
}

TEST_F(PlayerSteps, AStepQueuedBeforeAPauseOrStopDoesNothing)
{
    for (const bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "pause" : "stop");
        const Movie m = movie(10.0f);
        ScriptedMixes noMix;
        play(m);
        const unsigned long before = player->queuedSteps();
        ASSERT_TRUE(waitUntil([&] { return player->queuedSteps() > before; }));
        player->stopPlayingOnlyPaused(pause);
        Signals heard(*player);

        clock->advance(3.0f);
        Orbel::Foundation::ExecuteMainThreadFunctions();
        EXPECT_EQ(player->playTime(), MEDIA_TIME_ZERO);
        EXPECT_EQ(heard.timeChanges, 0);
        EXPECT_TRUE(heard.ends.empty());
        ASSERT_TRUE(letGo(player));
    }
}

struct ClockStep {
    // Wall-clock seconds since the step before.
    float wall;
    bool started;
    bool done;
    float mixTime;
    float position;
};

struct ClockCase {
    const char* name;
    float start;
    // No mix below 0.
    float mixLength;
    bool startedAtPlay;
    bool doneAtPlay;
    float firstPosition;
    std::vector<ClockStep> steps;
    int mixPlays;
};

class PlaybackClock : public PlayerSteps, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(PlaybackClock, ThePositionFollowsTheSoundWhileItPlaysAndTheWallClockOtherwise)
{
    const ClockCase& c = GetParam();
    const Movie m = movie(10.0f);
    std::shared_ptr<ScriptedMix> mix;
    if (c.mixLength >= 0) {
        mix = std::make_shared<ScriptedMix>(c.mixLength);
        mix->started = c.startedAtPlay;
        mix->done = c.doneAtPlay;
    }
    ScriptedMixes mixes({mix});
    play(m, c.start);
    EXPECT_NEAR(player->playTime().seconds(), c.firstPosition, 1e-5);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        SCOPED_TRACE(i);
        const ClockStep& step = c.steps[i];
        if (mix) {
            mix->started = step.started;
            mix->done = step.done;
            mix->position = step.mixTime;
        }
        ASSERT_TRUE(stepAfter(step.wall));
        EXPECT_NEAR(player->playTime().seconds(), step.position, 1e-5);
    }
    if (mix) {
        EXPECT_EQ(mix->plays, c.mixPlays);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, PlaybackClock,
    ::testing::Values(
        // Half a second of wall clock for each step, while the sound says otherwise.
        ClockCase{"FollowsTheSound",
                  0,
                  10,
                  true,
                  false,
                  0,
                  {{0.5f, true, false, 0.3f, 0.3f}, {0.5f, true, false, 0.8f, 0.8f}},
                  1},
        ClockCase{
            "TheWallClockTakesOverWhereTheSoundEnded",
            0,
            10,
            true,
            false,
            0,
            {{1.0f, true, false, 0.9f, 0.9f}, {0.25f, true, true, 10.0f, 1.15f}, {0.5f, true, true, 10.0f, 1.65f}},
            1},
        ClockCase{"ASoundThatNeverStartsHoldsTheStart",
                  2,
                  10,
                  false,
                  false,
                  2,
                  {{1.0f, false, false, 0, 2}, {5.0f, false, false, 0, 2}},
                  1},
        ClockCase{"APictureWaitsForALateSound",
                  1,
                  10,
                  false,
                  false,
                  1,
                  {{1.0f, false, false, 0, 1}, {0.5f, true, false, 1.1f, 1.1f}},
                  1},
        ClockCase{"AFailedSoundPlaysOnTheWallClock",
                  1,
                  10,
                  true,
                  true,
                  1,
                  {{1.0f, true, true, 0, 2}, {0.5f, true, true, 0, 2.5f}},
                  1},
        ClockCase{"WithoutSoundTheWallClock",
                  1,
                  -1,
                  false,
                  false,
                  1,
                  {{1.0f, false, false, 0, 2}, {0.5f, false, false, 0, 2.5f}},
                  0},
        ClockCase{"ASoundNotLongerThanTheStartIsLeftOut", 3, 3, true, false, 3, {{1.0f, true, false, 0.5f, 4}}, 0}),
    [](const ::testing::TestParamInfo<ClockCase>& testParam) { return std::string(testParam.param.name); });

// The platform mix of a movie with 2 s of sound, played through a test output.
class PlatformSound : public PlayerSteps {
protected:
    Movie soundMovie()
    {
        Movie m = movie(4.0f);
        m.clip->sound = MixTest::steppedMovie(folder, 2);
        return m;
    }

    Kinemora::Testing::TemporaryFolder folder;
};

TEST_F(PlatformSound, TheSoundOutputDrivesTheClockUntilTheSoundEnds)
{
    Kinemora::Testing::TestSinks sinks([] { return std::make_unique<Kinemora::Testing::ManualAudioSink>(); });
    play(soundMovie());
    ASSERT_NE(sinks.last, nullptr);
    auto& output = *static_cast<Kinemora::Testing::ManualAudioSink*>(sinks.last);
    EXPECT_EQ(player->playTime(), MEDIA_TIME_ZERO);

    output.play(MixTest::FrameRate / 2);
    ASSERT_TRUE(stepAfter(0.2f));
    EXPECT_NEAR(player->playTime().seconds(), 0.5f, 1e-4);

    // The last 1.5 s of sound, and the wall clock goes on from where it left off.
    output.play(MixTest::FrameRate * 3 / 2);
    ASSERT_TRUE(stepAfter(0.3f));
    EXPECT_NEAR(player->playTime().seconds(), 0.8f, 1e-4);
    ASSERT_TRUE(stepAfter(1.0f));
    EXPECT_NEAR(player->playTime().seconds(), 1.8f, 1e-4);
}

// A machine without a sound output.
class NoSoundOutput : public Kinemora::Platform::AudioSink {
public:
    bool start(Kinemora::Platform::AudioSinkSource&) override { return false; }
    void stop() override {}
    std::int64_t framesPlayed() const override { return 0; }
    bool failed() const override { return false; }
};

TEST_F(PlatformSound, WithoutASoundOutputTheWallClockPlays)
{
    Kinemora::Testing::TestSinks sinks([] { return std::make_unique<NoSoundOutput>(); });
    play(soundMovie(), 1.0f);
    ASSERT_NE(sinks.last, nullptr);
    EXPECT_EQ(player->playTime(), MediaTime(1.0f));
    ASSERT_TRUE(stepAfter(1.5f));
    EXPECT_NEAR(player->playTime().seconds(), 2.5f, 1e-4);
}

using MotionTest::CountingProxy;

std::size_t threadCount()
{
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::size_t(std::distance(begin(tasks), end(tasks)));
}

enum class Ending { Stopped, AtTheEnd, Paused, StillPlaying };

TEST(PlayerThreads, APlayerThatHasPlayedEndsWithItsThreadsWhenItsLastOwnerLetsGo)
{
    {
        // Threads the process makes once, on first use (the sanitizer's among them), are made here.
        ScriptedMixes noMix;
        auto first = playerFor(movie(10.0f), std::make_shared<ManualClock>());
        first->beginPlaying();
        unsigned long queued = 0;
        ASSERT_TRUE(runNextStep(*first, queued));
        first->stopPlayingOnlyPaused(false);
        ASSERT_TRUE(letGo(first));
    }
    for (const Ending ending : {Ending::Stopped, Ending::AtTheEnd, Ending::Paused, Ending::StillPlaying}) {
        SCOPED_TRACE(int(ending));
        const std::size_t threads = threadCount();
        PlayerClip::destroyedOn = {};
        const auto proxy = boost::make_shared<CountingProxy>();
        const auto mix = std::make_shared<ScriptedMix>();
        ScriptedMixes mixes({mix});
        const auto clock = std::make_shared<ManualClock>();
        std::shared_ptr<Player> player;
        {
            // The player alone holds the movie.
            const Movie m = movie(10.0f);
            m.clip->photos = {
                std::make_shared<ImageSetEntry>(proxy, Orbel::Foundation::URL::fromLocalFile(L"/photos/photo.jpg"))};
            player = playerFor(m, clock);
        }
        player->beginPlaying();
        unsigned long queued = 0;
        mix->position = 1.0f;
        ASSERT_TRUE(runNextStep(*player, queued));
        ASSERT_EQ(player->playTime(), MediaTime(1.0f));
        ASSERT_TRUE(waitUntil([&] { return proxy->loads > 0; }));

        switch (ending) {
        case Ending::Stopped:
            player->stopPlayingOnlyPaused(false);
            break;
        case Ending::AtTheEnd:
            mix->done = true;
            clock->advance(20.0f);
            ASSERT_TRUE(runNextStep(*player, queued));
            ASSERT_FALSE(player->isPlaying());
            break;
        case Ending::Paused:
            player->stopPlayingOnlyPaused(true);
            break;
        case Ending::StillPlaying:
            break;
        }

        ASSERT_TRUE(letGo(player));
        // Destroyed on the main thread, the sound stopped, the photo released as the preloader ended, and
        // no thread of the player left (a thread that has ended can stay listed for a moment under load).
        EXPECT_EQ(PlayerClip::destroyedOn, std::this_thread::get_id());
        EXPECT_EQ(mix->stops, 1);
        EXPECT_EQ(proxy->drops, 1);
        EXPECT_TRUE(waitUntil([&] { return threadCount() <= threads; }))
            << threadCount() << " threads, " << threads << " before";
    }
}

} // namespace
