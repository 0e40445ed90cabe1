#pragma once
// Times, durations, proportions and frames read from a document are outside input: a damaged value is
// repaired as it is read, so the model never stores anything non-finite or endless, nor negative where no
// edit makes it so, and the document still opens.
#include <algorithm>
#include <cmath>

#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::MotionFramework::ReadValueRepair {

// The longest time or duration a document holds: a day.
inline constexpr float MaximumSeconds = 86400.0f;

// A length of time, or a point on a timeline that cannot lie before its start: a non-finite value, or one
// at or above MaximumSeconds (a damaged 4294967295), gives `fallback`; the rest is held to 0 to
// MaximumSeconds.
inline MediaTime repairedSeconds(float seconds, float fallback = 0.0f)
{
    if (!std::isfinite(seconds) || seconds >= MaximumSeconds)
        seconds = fallback;
    return MediaTime(std::clamp(seconds, 0.0f, MaximumSeconds));
}

// Where a layer starts in its track: edits may put it before 0, so what a document holds within a day
// either way is read as it is; a non-finite value, or one a day or more from 0, gives `fallback`.
inline MediaTime repairedStartTime(float seconds, float fallback = 0.0f)
{
    return MediaTime(std::isfinite(seconds) && std::fabs(seconds) < MaximumSeconds ? seconds : fallback);
}

// An aspect ratio or a scale: finite and above 0, otherwise `fallback`.
inline float repairedProportion(float value, float fallback)
{
    return std::isfinite(value) && value > 0 ? value : fallback;
}

// A fraction of a whole (where along a clip an effect starts): a non-finite value gives `fallback`; the
// rest is held to 0 to 1.
inline float repairedFraction(float value, float fallback)
{
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : fallback;
}

// A sound level: a non-finite value gives `fallback`; the rest is held to 0 to `maximum`.
inline float repairedLevel(float value, float maximum, float fallback)
{
    return std::isfinite(value) ? std::clamp(value, 0.0f, maximum) : fallback;
}

// A frame: finite, with a size of at least 0, otherwise `fallback`.
inline geometry::Rectangle repairedFrame(const geometry::Rectangle& frame, const geometry::Rectangle& fallback)
{
    const bool finite = std::isfinite(frame.origin.x()) && std::isfinite(frame.origin.y())
        && std::isfinite(frame.size.width) && std::isfinite(frame.size.height);
    return finite && frame.size.width >= 0 && frame.size.height >= 0 ? frame : fallback;
}

} // namespace Orbel::MotionFramework::ReadValueRepair
