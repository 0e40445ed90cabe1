/*
 * Reads the standard steady clock, cut down to whole microseconds, and pauses by putting the
 * calling thread itself to sleep.
 */
#include "MotionFramework/Playback/PlayerClock.h"

#include <thread>

namespace Orbel::MotionFramework {

PlayerClock::~PlayerClock() = default;

PlayerClock::TimePoint PlayerClock::now()
{
    return std::chrono::time_point_cast<Duration>(std::chrono::steady_clock::now());
}

void PlayerClock::sleepFor(Duration duration)
{
    std::this_thread::sleep_for(duration);
}

} // namespace Orbel::MotionFramework
