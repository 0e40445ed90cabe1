#pragma once
// The duration a scaled value takes: a value that was (near) zero keeps its fallback, a scaled one keeps
// at least the minimum. Values only; safe on any thread.
#include <cmath>

#include "MotionFramework/Core/MediaTime.h"

namespace Orbel::MotionFramework {

inline MediaTime ModifiedDuration(MediaTime value, MediaTime scaled, MediaTime threshold, MediaTime minimum,
                                  MediaTime fallback)
{
    if (std::fabs(value.seconds()) > threshold.seconds())
        return minimum > scaled ? minimum : scaled;
    return fallback;
}

} // namespace Orbel::MotionFramework
