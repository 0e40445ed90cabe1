// The player's rules outside the steps of a playback: when play starts and where, edits during a
// playback, the position of an empty movie, what a position change preloads and announces, pause and
// stop, and the failed checks of a NaN position. Steps run through the timer in PlayerThreadsTest.
#include "PlayerTestSupport.h"

#include "Support/FailedCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace PlayerTest;
using Kinemora::Testing::failedCheckText;
using Kinemora::Testing::withoutLine;

namespace {

// Calls the player's methods directly and checks what they leave behind: the position, the
// signals, and what the clip and the scripted mix recorded. No test body runs the main-thread
// queue, so steps queued by the timer stay unrun and a position moves only through the calls made
// here. Players come from make(), which gives them one shared clock and keeps an owner of each
// until TearDown stops it and waits for its destruction. The MediaTimeValue test stands apart and
// needs no player.
class PlayerRules : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Taken by reference because letGo resets the pointer it is given. A copy would leave the
        // owner in m_players, and the wait for the player's destruction could not succeed.
        for (auto& player : m_players) {
            player->stopPlayingOnlyPaused(false);
            EXPECT_TRUE(letGo(player));
        }
    }

    std::shared_ptr<Player> make(const Movie& m)
    {
        m_players.push_back(playerFor(m, clock));
        return m_players.back();
    }

    // Shared by all players of a test, so its recorded sleeps add up over the cases of a loop.
    // Tests compare counts or clear the list for that reason.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();

private:
    std::vector<std::shared_ptr<Player>> m_players;
};

// Compared with the text after withoutLine, so the expectation does not depend on where in the
// source the check stands.
const char NaNCheck[] = "MotionFramework/Player: ASSERT FAILED !CHECK_ISNAN(play_time.seconds())";
const float NaN = std::numeric_limits<float>::quiet_NaN();

} // namespace

TEST(MediaTimeValueTest, AnEqualTimeAnnouncesNothingAndANaNAlways)
{
    // A NaN is unequal even to itself, so setting NaN over NaN still counts as a change, while 0
    // over 0 does not.
    const struct {
        float from;
        float to;
        bool announced;
    } cases[] = {{0, 0, false}, {0, 1, true}, {1, -1, true}, {NaN, NaN, true}, {1, NaN, true}, {NaN, 1, true}};
    for (const auto& c : cases) {
        const auto value = std::make_shared<MediaTimeValue>();
        value->setValue(MediaTime(c.from));
        std::vector<std::shared_ptr<MediaTimeValue>> heard;
        // Connected after the first value is set, so only the second setValue can be heard.
        value->valueChanged.connect([&](const std::shared_ptr<MediaTimeValue>& v) { heard.push_back(v); });
        value->setValue(MediaTime(c.to));
        EXPECT_EQ(heard.size(), c.announced ? 1u : 0u) << c.from << " to " << c.to;
        if (c.announced) {
            EXPECT_EQ(heard[0], value);
        }
    }
}

TEST_F(PlayerRules, PlayDoesNothingForAMovieOfLengthZeroOrWhilePlaying)
{
    const struct {
        const char* name;
        float seconds;
        bool playing;
    } cases[] = {{"length 0", 0.0f, false}, {"already playing", 10.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Movie m = movie(c.seconds);
        // Two mixes, so that a second start, if it wrongly happened, would get a real mix and show
        // up in the count.
        ScriptedMixes mixes({std::make_shared<ScriptedMix>(), std::make_shared<ScriptedMix>()});
        const auto player = make(m);
        player->setPlayTime(MediaTime(2.0f));
        if (c.playing)
            player->beginPlaying();
        Signals heard(*player);
        // Counted after the optional first start, whose own mix, pause and begin of rendering must
        // not be mistaken for effects of the second call.
        const std::size_t made = mixes.made;
        const std::size_t sleeps = clock->sleeps.size();
        const std::size_t renderings = m.clip->renderings.size();

        player->beginPlaying();
        EXPECT_EQ(player->isPlaying(), c.playing);
        EXPECT_EQ(heard.starts, 0);
        EXPECT_EQ(mixes.made, made);
        EXPECT_EQ(clock->sleeps.size(), sleeps);
        EXPECT_EQ(m.clip->renderings.size(), renderings);
        EXPECT_EQ(player->playTime(), MediaTime(2.0f));
    }
}

TEST_F(PlayerRules, PlayWithinAQuarterSecondOfTheEndStartsFromZero)
{
    // With a length of 10, 9.8 leaves 0.2 s and starts over, while 9.7 leaves 0.3 s and stays. A
    // position past the end, such as 10.2, starts over too.
    const struct {
        float position;
        float start;
    } cases[] = {{9.8f, 0.0f}, {9.7f, 9.7f}, {10.0f, 0.0f}, {10.2f, 0.0f}, {3.0f, 3.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const Movie m = movie(10.0f);
        const auto mix = std::make_shared<ScriptedMix>(10.0f);
        ScriptedMixes mixes({mix});
        const auto player = make(m);
        player->setPlayTime(MediaTime(c.position));
        Signals heard(*player);

        player->beginPlaying();
        EXPECT_TRUE(player->isPlaying());
        EXPECT_EQ(heard.starts, 1);
        EXPECT_EQ(player->playTime(), MediaTime(c.start));
        // The sound starts where the picture does, after the pause before playing.
        EXPECT_EQ(mix->seeks, std::vector<float>{c.start});
        EXPECT_EQ(mix->plays, 1);
        ASSERT_EQ(clock->sleeps.size(), 1u);
        EXPECT_EQ(clock->sleeps[0], std::chrono::milliseconds(200));
        EXPECT_EQ(m.clip->renderings, std::vector<int>{2});
        EXPECT_EQ(player->session()->renderingMode(), 2);
        player->stopPlayingOnlyPaused(false);
        // The clock outlives this case, and the next one again expects exactly one sleep.
        clock->sleeps.clear();
    }
}

TEST_F(PlayerRules, AnEditThatChangesTheLengthByMoreThan600thOfASecondStopsPlayback)
{
    // 1/600 s is about 0.00167 s. 1/1024 (about 0.00098) lies below it and 1/512 (about 0.00195)
    // above, in both directions. As powers of two they add to 10 without rounding in a float.
    const struct {
        float change;
        bool keepsPlaying;
    } cases[] = {{0.0f, true},        {1.0f / 1024, true},  {-1.0f / 1024, true},
                 {1.0f / 512, false}, {-1.0f / 512, false}, {2.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Movie m = movie(10.0f);
        const auto mix = std::make_shared<ScriptedMix>();
        ScriptedMixes mixes({mix});
        const auto player = make(m);
        player->beginPlaying();
        Signals heard(*player);

        m.setDuration(10.0f + c.change);
        player->modelChanged();
        EXPECT_EQ(player->isPlaying(), c.keepsPlaying);
        // The signal carries false because the playback was cut short; the natural end reports
        // true.
        EXPECT_EQ(heard.ends, c.keepsPlaying ? std::vector<bool>{} : std::vector<bool>{false});
        EXPECT_EQ(heard.modelChanges, 1);
        EXPECT_EQ(mix->stops, c.keepsPlaying ? 0 : 1);
        // The clip records a begin as the mode and an end as its negative, so {2, -2} is one
        // matched pair and {2} a rendering still open.
        EXPECT_EQ(m.clip->renderings, (c.keepsPlaying ? std::vector<int>{2} : std::vector<int>{2, -2}));
    }
}

TEST_F(PlayerRules, AnEditNeverLeavesThePositionBeyondTheEnd)
{
    Movie m = movie(10.0f);
    const auto player = make(m);
    player->setPlayTime(MediaTime(8.0f));
    Signals heard(*player);

    m.setDuration(5.0f);
    player->modelChanged();
    EXPECT_EQ(player->playTime(), MediaTime(5.0f));
    // An edit preloads the position alone, an interval of no length, and does so with the position
    // already pulled back from 8 to 5.
    EXPECT_EQ(m.clip->intervals.back(), std::make_pair(5.0f, 5.0f));
    EXPECT_EQ(heard.modelChanges, 1);
    // An edit while stopped stops nothing.
    EXPECT_TRUE(heard.ends.empty());
}

TEST_F(PlayerRules, TheMovieOfAnEmptyModelIsAlwaysAtZero)
{
    // No clip is added, which differs from a clip of length 0: there the position stays readable
    // as set. Here the stored value keeps 3 while playTime() answers zero.
    const Movie m{NewMotionModel::newMotionModel(4.0f / 3.0f, Color::black()), nullptr};
    const auto player = make(m);
    player->setPlayTime(MediaTime(3.0f));
    EXPECT_EQ(player->playTimeValue()->value(), MediaTime(3.0f));
    EXPECT_EQ(player->playTime(), MEDIA_TIME_ZERO);
}

TEST_F(PlayerRules, APositionIsStoredAsGivenAndPreloadsTheNextFiveSecondsWithinTheMovie)
{
    // Only the start of the interval is held within 0 to 10, and five seconds are added
    // afterwards: -1 gives 0 to 5, and 12 gives 10 to 15, past the end. The position itself keeps
    // the value given.
    const struct {
        float position;
        std::pair<float, float> preloaded;
    } cases[] = {{-1.0f, {0.0f, 5.0f}}, {3.0f, {3.0f, 8.0f}}, {12.0f, {10.0f, 15.0f}}};
    const Movie m = movie(10.0f);
    const auto player = make(m);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // New for each case, and its connections end with the pass, so the count starts at 0
        // although the player stays the same.
        Signals heard(*player);
        player->setPlayTime(MediaTime(c.position));
        EXPECT_EQ(player->playTime(), MediaTime(c.position));
        ASSERT_FALSE(m.clip->intervals.empty());
        EXPECT_EQ(m.clip->intervals.back(), c.preloaded);
        EXPECT_EQ(heard.timeChanges, 1);

        // The same position again announces and preloads nothing.
        const std::size_t asked = m.clip->intervals.size();
        player->setPlayTime(MediaTime(c.position));
        EXPECT_EQ(heard.timeChanges, 1);
        EXPECT_EQ(m.clip->intervals.size(), asked);
    }
}

TEST_F(PlayerRules, WhileScrubbingNothingIsPreloadedAndTheEndPreloadsThePosition)
{
    const Movie m = movie(10.0f);
    const auto player = make(m);
    Signals heard(*player);
    player->beginScrubbing();
    player->setPlayTime(MediaTime(4.0f));
    player->continueScrubbing();
    player->setPlayTime(MediaTime(6.0f));
    EXPECT_TRUE(m.clip->intervals.empty());
    EXPECT_EQ(heard.timeChanges, 2);

    player->endScrubbing();
    ASSERT_EQ(m.clip->intervals.size(), 1u);
    EXPECT_EQ(m.clip->intervals[0], std::make_pair(6.0f, 6.0f));
    // The end of scrubbing announces the time once more, although the position is still 6.
    EXPECT_EQ(heard.timeChanges, 3);
}

TEST_F(PlayerRules, PausePauseAgainThenStop)
{
    const Movie m = movie(10.0f);
    const auto mix = std::make_shared<ScriptedMix>();
    ScriptedMixes mixes({mix});
    const auto player = make(m);
    player->setPlayTime(MediaTime(3.0f));
    player->beginPlaying();
    Signals heard(*player);

    // The ends add up over the steps. A pause stops the mix but announces no end; the later stop
    // announces it without stopping the mix again, and a further stop adds nothing.
    const struct {
        const char* call;
        bool pause;
        std::vector<bool> ends;
        int mixStops;
    } steps[] = {{"pause", true, {}, 1},
                 {"pause again", true, {}, 1},
                 {"stop", false, {false}, 1},
                 {"stop again", false, {false}, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.call);
        player->stopPlayingOnlyPaused(step.pause);
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(heard.ends, step.ends);
        EXPECT_EQ(mix->stops, step.mixStops);
        EXPECT_EQ(player->playTime(), MediaTime(3.0f));
    }
}

TEST_F(PlayerRules, PlayAfterAPauseGoesOnFromThePosition)
{
    const Movie m = movie(10.0f);
    const auto second = std::make_shared<ScriptedMix>();
    // The start after the pause asks the factory for a new mix, so the seek to 4 is expected on
    // the second one.
    ScriptedMixes mixes({std::make_shared<ScriptedMix>(), second});
    const auto player = make(m);
    player->beginPlaying();
    player->stopPlayingOnlyPaused(true);
    player->setPlayTime(MediaTime(4.0f));
    Signals heard(*player);

    player->beginPlaying();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(heard.starts, 1);
    EXPECT_EQ(second->seeks, std::vector<float>{4.0f});
    EXPECT_EQ(player->playTime(), MediaTime(4.0f));
}

TEST_F(PlayerRules, ANaNPositionIsAFailedCheckWhereverItIsPreloaded)
{
    Movie m = movie(10.0f);
    const auto player = make(m);
    EXPECT_EQ(withoutLine(failedCheckText([&] { player->setPlayTime(MediaTime(NaN)); })), NaNCheck);
    // Sets no position of its own: it fails on the NaN that the call before has left stored.
    EXPECT_EQ(withoutLine(failedCheckText([&] { player->modelChanged(); })), NaNCheck);

    // While scrubbing a NaN position passes, and the end of scrubbing fails on it.
    player->setPlayTime(MEDIA_TIME_ZERO);
    player->beginScrubbing();
    player->setPlayTime(MediaTime(NaN));
    EXPECT_EQ(withoutLine(failedCheckText([&] { player->endScrubbing(); })), NaNCheck);
    // Replaces the NaN, so TearDown stops a player with an ordinary position.
    player->setPlayTime(MEDIA_TIME_ZERO);
}
