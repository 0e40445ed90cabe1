/*
 * Replays the random sequence from the seed on each call, so no state is kept between calls and
 * the work grows with the number of periods before the time.
 */
#include "Transitions/Timing/DiscreteParameters.h"

#include "OrbelFoundation/Exception.h"

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_int_distribution.hpp>

#include <limits>

namespace Orbel::Transitions {

void CalculateDiscreteParameters(unsigned int seed, unsigned int range, bool midpoint, std::vector<float>& values,
                                 const MotionFramework::MediaTime& time, const MotionFramework::MediaTime& period)
{
    DoThrowCheck(range >= 1);
    DoThrowCheck(range <= static_cast<unsigned int>(std::numeric_limits<int>::max()));
    DoThrowCheck(period.seconds() > 0);

    boost::random::mt19937 engine;
    engine.seed(seed);
    const int bound = static_cast<int>(range);
    boost::random::uniform_int_distribution<int> draw(-bound, bound);

    const std::size_t count = values.size();
    std::vector<int> start(count, 0);
    float fraction = 0;
    // At time 0 or earlier the start set stays zero. With a period of 1 and a time of 2.5, three
    // passes leave the third set in `start` and a fraction of 0.5; a time exactly on a boundary
    // ends the earlier period with fraction 1.
    if (time.seconds() > 0) {
        float periodStart = 0;
        float next = 0;
        do {
            for (int& value : start)
                value = draw(engine);
            periodStart = next;
            next = periodStart + period.seconds();
            // A period too short to move the sum on would never reach the time.
            DoThrowCheck(next > periodStart);
        } while (time.seconds() > next);
        fraction = (time.seconds() - periodStart) / period.seconds();
    }
    if (midpoint)
        fraction = 0.5f;

    const float scale = static_cast<float>(range);
    for (std::size_t j = 0; j < count; ++j) {
        const float a = static_cast<float>(start[j]) / scale;
        // The end set must be drawn after the whole start set and in element order: the next
        // period then draws the same numbers as its start, and the values do not jump.
        const float b = static_cast<float>(draw(engine)) / scale;
        values[j] = (b - a) * fraction + a;
    }
}

} // namespace Orbel::Transitions
