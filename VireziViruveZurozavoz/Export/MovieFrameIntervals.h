#pragma once
// The frame intervals a movie writer asks its source for. Values only; any thread.
#include <cstdint>
#include <vector>

#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/TimeInterval.h"

namespace Orbel::Rendering {

// A movie's length in ticks of 1 / timescale seconds, as the writer counts it: the float product, truncated.
std::int64_t movieTicks(MotionFramework::MediaTime duration, int timescale);

// The frames of a movie of that duration at frameDuration / timescale seconds each, from 0: one per
// frame duration that starts before the duration's ticks end, and only those whose start, in the movie's
// own time, comes before its end (which a source answers with no picture). None where either count is not positive.
std::vector<MotionFramework::TimeInterval> movieFrameIntervals(MotionFramework::MediaTime duration, int timescale,
                                                               std::int64_t frameDuration);

} // namespace Orbel::Rendering
