/*
 * Cuts a movie's duration into frame intervals, counting in whole ticks and converting to seconds
 * only for the result.
 */
#include "VireziViruveZurozavoz/Export/MovieFrameIntervals.h"

namespace Orbel::Rendering {

using MotionFramework::MediaTime;

std::int64_t movieTicks(MediaTime duration, int timescale)
{
    // The fraction is dropped: 2.5 seconds at timescale 600 are 1500 ticks.
    return std::int64_t(float(timescale) * duration.seconds());
}

std::vector<MotionFramework::TimeInterval> movieFrameIntervals(MediaTime duration, int timescale,
                                                               std::int64_t frameDuration)
{
    if (timescale <= 0 || frameDuration <= 0)
        return {};
    const std::int64_t totalTicks = movieTicks(duration, timescale);
    const float frameSeconds = float(frameDuration) / float(timescale);
    std::vector<MotionFramework::TimeInterval> intervals;
    for (std::int64_t t = 0; t < totalTicks; t += frameDuration) {
        // Worked out anew from the tick, so rounding does not build up over a long movie.
        const float start = float(double(t) / timescale);
        // Ticks and seconds round apart: a last tick just inside the end may start at it in seconds.
        if (!(MediaTime(start) < duration))
            break;
        // The last interval may run past the end: 600 ticks in steps of 250 start at 0, 250 and
        // 500, and end at 750.
        intervals.emplace_back(MediaTime(start), MediaTime(start + frameSeconds));
    }
    return intervals;
}

} // namespace Orbel::Rendering
