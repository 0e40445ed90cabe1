#pragma once
// The player's sense of time: a steady clock in whole microseconds, and the pause before a playback
// starts. Tests put in their own to step time by hand.
// Thread contract: called on the main thread only.
#include <chrono>

namespace Orbel::MotionFramework {

class PlayerClock {
public:
    using Duration = std::chrono::microseconds;
    using TimePoint = std::chrono::time_point<std::chrono::steady_clock, Duration>;

    virtual ~PlayerClock();

    // A steady clock: changes of the wall clock move no picture.
    virtual TimePoint now();
    // Blocks the calling thread for the duration.
    virtual void sleepFor(Duration duration);
};

} // namespace Orbel::MotionFramework
