// The frames a movie writer asks for: whole frame durations from 0, none starting at or after the end.
#include "VireziViruveZurozavoz/Export/MovieFrameIntervals.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

namespace {

using Orbel::MotionFramework::MediaTime;
using Orbel::Rendering::movieFrameIntervals;

TEST(MovieFrameIntervals, EveryFrameStartsBeforeTheEndOfTheMovie)
{
    // At 29.97 frames per second (the high-definition presets) and 30000 ticks a second, durations of some
    // minutes end a few ticks past a frame's start, which as seconds rounds to the end itself.
    const struct {
        float seconds;
        int timescale;
        std::int64_t frameDuration;
        std::size_t frames;
    } cases[] = {
        {4.0f, 600, 20, 120},
        {4.01f, 600, 20, 121},
        {10.0f, 30000, 1001, 300},
        {513.2461f, 30000, 1001, 15382},
        {5469.93115f, 30000, 1001, 163934},
        {128.1f, 90000, 3000, 3843},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.seconds << " s at " << each.frameDuration << "/" << each.timescale);
        const MediaTime duration(each.seconds);
        const auto intervals = movieFrameIntervals(duration, each.timescale, each.frameDuration);
        ASSERT_FALSE(intervals.empty());
        EXPECT_EQ(intervals.size(), each.frames);
        EXPECT_LT(intervals.back().lower(), duration);
        EXPECT_EQ(intervals.front().lower(), MediaTime(0.0f));
        const float step = float(each.frameDuration) / float(each.timescale);
        EXPECT_EQ(intervals[1].lower(), MediaTime(step));
        EXPECT_EQ(intervals[1].upper(), MediaTime(2 * step));
    }
}

TEST(MovieFrameIntervals, NoFramesWithoutAFrameRate)
{
    EXPECT_TRUE(movieFrameIntervals(MediaTime(3.0f), 0, 1).empty());
    EXPECT_TRUE(movieFrameIntervals(MediaTime(3.0f), 600, 0).empty());
}

} // namespace
