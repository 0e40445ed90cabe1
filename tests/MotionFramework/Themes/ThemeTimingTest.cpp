// The timing of a sequential theme: where credits, slides and titles lie without music, the slide
// duration fitted so that the movie lasts as long as the music, and music too short to fit.
#include "MotionFramework/Themes/ThemeTiming.h"
#include "MotionFramework/Themes/BasicThemePlugIn.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Orbel::MotionFramework;

namespace {

// Checks where a theme's timing places the opening, the titles, the slides and the closing, all in
// seconds. The span helpers turn the start and end that ThemeTiming writes into two arguments into
// one value, which expectSpan compares. Each test asks the basic theme for a timing from a music
// length and one flag per slide saying whether it has a title. Without usable music the durations
// are fixed; otherwise the slide duration is solved from the music.
struct Span {
    float start;
    float end;
};

Span slideSpan(const ThemeTiming& timing, unsigned int index)
{
    MediaTime start, end;
    timing.getSlideTimes(index, start, end);
    return {start.seconds(), end.seconds()};
}

Span titleSpan(const ThemeTiming& timing, unsigned int index)
{
    MediaTime start, end;
    timing.getTitleTimes(index, start, end);
    return {start.seconds(), end.seconds()};
}

Span closingSpan(const ThemeTiming& timing)
{
    MediaTime start, end;
    timing.getClosingTimes(start, end);
    return {start.seconds(), end.seconds()};
}

void expectSpan(const Span& actual, float start, float end)
{
    EXPECT_FLOAT_EQ(actual.start, start);
    EXPECT_FLOAT_EQ(actual.end, end);
}

// The durations used when no music sets the pace. A title lasts a slide less one transition, 5 - 1
// = 4, and the slide count is practically unbounded, from 0 to 9999.
void expectTimingWithoutMusic(const ThemeTiming& timing)
{
    EXPECT_EQ(timing.slideDuration().seconds(), 5.0f);
    EXPECT_EQ(timing.transitionDuration().seconds(), 1.0f);
    EXPECT_EQ(timing.titleDuration().seconds(), 4.0f);
    EXPECT_EQ(timing.openingDuration().seconds(), 5.0f);
    EXPECT_EQ(timing.closingDuration().seconds(), 5.0f);
    EXPECT_EQ(timing.minimumSlideCount(), 0u);
    EXPECT_EQ(timing.maximumSlideCount(), 9999u);
}

} // namespace

TEST(ThemeTimingTest, WithoutMusicSlidesOverlapTheCreditsAndEachOtherByTheTransition)
{
    const BasicThemePlugIn theme;
    const auto timing = theme.timingForMusic(0.0f, {false, false, false});
    expectTimingWithoutMusic(*timing);
    EXPECT_EQ(timing->slideCount(), 3u);
    EXPECT_EQ(timing->titledSlideCount(), 0u);

    MediaTime start, end;
    timing->getOpeningTimes(start, end);
    EXPECT_EQ(start.seconds(), 0.0f);
    EXPECT_EQ(end.seconds(), 5.0f);
    // The opening ends at 5 and the transition takes 1, so the first slide starts at 4. Each
    // further start comes 5 - 1 = 4 seconds later, and the closing overlaps the last slide in the
    // same way, starting at 17 - 1 = 16.
    expectSpan(slideSpan(*timing, 0), 4, 9);
    expectSpan(slideSpan(*timing, 1), 8, 13);
    expectSpan(slideSpan(*timing, 2), 12, 17);
    // A slide without a title reports an empty span at zero.
    expectSpan(titleSpan(*timing, 1), 0, 0);
    expectSpan(closingSpan(*timing), 16, 21);
    EXPECT_FLOAT_EQ(timing->totalDuration().seconds(), 21.0f);
}

TEST(ThemeTimingTest, ATitledSlideIsPrecededByItsTitle)
{
    const BasicThemePlugIn theme;
    const auto timing = theme.timingForMusic(0.0f, {true, false, true});
    EXPECT_EQ(timing->titledSlideCount(), 2u);
    EXPECT_EQ(timing->titleFlags(), (std::vector<bool>{true, false, true}));

    expectSpan(titleSpan(*timing, 0), 4, 8);
    // The slide starts exactly where its title ends, without overlap. Each title thus adds 4
    // seconds, and the total grows from 21 to 21 + 2 * 4 = 29.
    expectSpan(slideSpan(*timing, 0), 8, 13);
    expectSpan(titleSpan(*timing, 1), 0, 0);
    expectSpan(slideSpan(*timing, 1), 12, 17);
    expectSpan(titleSpan(*timing, 2), 16, 20);
    expectSpan(slideSpan(*timing, 2), 20, 25);
    expectSpan(closingSpan(*timing), 24, 29);
    EXPECT_FLOAT_EQ(timing->totalDuration().seconds(), 29.0f);
}

TEST(ThemeTimingTest, MusicFitsTheSlidesSoThatTheMovieLastsAsLongAsTheMusic)
{
    const BasicThemePlugIn theme;
    const auto timing = theme.timingForMusic(60.0f, std::vector<bool>(10, false));
    // 50 seconds between the credits over 10 slides joined by a fifth of a slide: 50 / 7.8.
    EXPECT_NEAR(timing->slideDuration().seconds(), 6.41f, 0.001f);
    // The transition is a fifth of a slide and the title the other four fifths. Each slide moves
    // time on by 0.8 of its length and the closing overlaps the last by 0.2, hence 10 * 0.8 - 0.2
    // = 7.8.
    EXPECT_NEAR(timing->transitionDuration().seconds(), 0.2f * 50.0f / 7.8f, 1e-5f);
    EXPECT_NEAR(timing->titleDuration().seconds(), 0.8f * 50.0f / 7.8f, 1e-5f);
    EXPECT_NEAR(timing->totalDuration().seconds(), 60.0f, 0.001f);
    EXPECT_NEAR(closingSpan(*timing).end, 60.0f, 0.001f);
    EXPECT_EQ(timing->musicDuration().seconds(), 60.0f);
    // The music would hold 9 slides of 7 seconds and 21 of 3.
    EXPECT_EQ(timing->minimumSlideCount(), 9u);
    EXPECT_EQ(timing->maximumSlideCount(), 21u);

    // A title takes the time of a slide of its own.
    const std::pair<float, std::vector<bool>> others[] = {
        {1.5f * 60.0f, {true, false, false, true, false}},
        {11.0f, {false}},
        {240.0f, std::vector<bool>(25, true)},
    };
    // For 90 seconds, 5 slides and 2 titles count as 7 steps: 80 / (7 * 0.8 - 0.2) gives slides of
    // about 14.8 seconds.
    for (const auto& [music, flags] : others) {
        const auto fitted = theme.timingForMusic(music, flags);
        EXPECT_NEAR(fitted->totalDuration().seconds(), music, 0.001f) << music;
        EXPECT_NEAR(closingSpan(*fitted).start, music - 5.0f, 0.001f) << music;
    }
}

TEST(ThemeTimingTest, MusicTooShortForTheCreditsOrWithoutSlidesKeepsTheDurationsOfNoMusic)
{
    const BasicThemePlugIn theme;
    struct Case {
        float music;
        std::vector<bool> flags;
    };
    const Case cases[] = {
        {0.5f, {false, false}}, // under a second counts as no music
        {1.0f, {false, false}}, // shorter than the credits
        {10.0f, {false, false}}, // exactly the credits: nothing left for the slides
        {30.0f, {}}, // no slides to fit
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.music);
        const auto timing = theme.timingForMusic(item.music, item.flags);
        expectTimingWithoutMusic(*timing);
        // The given music length is still reported, even though it did not shape the timing.
        EXPECT_EQ(timing->musicDuration().seconds(), item.music);
        // Opening and closing overlap by one transition, 5 + 5 - 1 = 9, and each slide adds 4: two
        // slides give 17, none gives 9.
        EXPECT_FLOAT_EQ(timing->totalDuration().seconds(), 4.0f * static_cast<float>(item.flags.size()) + 9.0f);
    }
}
