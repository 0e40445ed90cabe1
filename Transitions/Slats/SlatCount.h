#pragma once
// The number of slats for a "tile size": 1 small, 2 medium (and any other value, as the default), 3 large;
// frames cut across their width get more slats than those cut across their height. Pure: thread-safe.

namespace Orbel::Transitions {

unsigned int slatCount(unsigned int tileSize, bool acrossWidth);

} // namespace Orbel::Transitions
