#pragma once
// What the column and row transitions share: the strips of a length cut at whole units, and the three
// orders in which the strips start. Pure functions: thread-safe.
#include <array>
#include <vector>

namespace Orbel::Transitions {

struct Strip {
    float start;
    float extent;
};

// The length cut into `count` strips at whole units (strip k from floor(k L / count) to
// floor((k + 1) L / count)), each widened by half a unit on both sides so that neighbours overlap.
std::vector<Strip> widenedStrips(float length, int count);

// The strip indexes of orders 1, 2 and 3: ascending and descending (swapped when the first order runs
// downwards), then a shuffle that is the same in every process and every run, so a preview and the
// movie the render tool makes of it agree.
std::array<std::vector<int>, 3> stripOrders(int count, bool firstOrderDescends);

} // namespace Orbel::Transitions
