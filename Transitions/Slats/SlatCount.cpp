/*
 * Picks the slat count from a fixed table whose pairs all keep the ratio 4 to 3.
 */
#include "Transitions/Slats/SlatCount.h"

namespace Orbel::Transitions {

unsigned int slatCount(unsigned int tileSize, bool acrossWidth)
{
    switch (tileSize) {
    case 1:
        return acrossWidth ? 12 : 9;
    case 3:
        return acrossWidth ? 4 : 3;
    default:
        return acrossWidth ? 8 : 6;
    }
}

} // namespace Orbel::Transitions
