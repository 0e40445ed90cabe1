#pragma once
// Smooth pseudo-random values for animated effects: each period draws a new set of values in [-1, 1],
// and the values glide linearly from one period's set to the next, the same for the same seed. Pure:
// thread-safe.
#include <vector>

#include "MotionFramework/Core/MediaTime.h"

namespace Orbel::Transitions {

// Overwrites every element of values with the blend at the time (halfway with midpoint). The draws are
// whole numbers in [-range, range] divided by range. A range of 0 or above 2^31 - 1, or a period that is
// not positive, is a failed check, as is a time so many periods long that the periods no longer add up.
void CalculateDiscreteParameters(unsigned int seed, unsigned int range, bool midpoint, std::vector<float>& values,
                                 const MotionFramework::MediaTime& time, const MotionFramework::MediaTime& period);

} // namespace Orbel::Transitions
