#include "Transitions/ColumnsAndRows/StripOrders.h"

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_int_distribution.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace Orbel::Transitions {

std::vector<Strip> widenedStrips(float length, int count)
{
    std::vector<Strip> strips;
    strips.reserve(static_cast<std::size_t>(count));
    const float unit = length / static_cast<float>(count);
    float start = 0;
    for (int k = 0; k < count; ++k) {
        const float end = std::floor(static_cast<float>(k + 1) * unit);
        strips.push_back({start - 0.5f, end - start + 1});
        start = end;
    }
    return strips;
}

std::array<std::vector<int>, 3> stripOrders(int count, bool firstOrderDescends)
{
    std::vector<int> ascending(static_cast<std::size_t>(count));
    std::iota(ascending.begin(), ascending.end(), 0);
    std::vector<int> descending(ascending.rbegin(), ascending.rend());

    // The generator keeps its default seed: a seed from the clock would shuffle differently in the render
    // tool and in the next run of the program than in the preview the user saw.
    std::vector<int> shuffled = ascending;
    boost::random::mt19937 generator;
    boost::random::uniform_int_distribution<int> position(0, count - 1);
    for (int k = 0; k < count; ++k) {
        const int a = position(generator);
        const int b = position(generator);
        std::swap(shuffled[static_cast<std::size_t>(a)], shuffled[static_cast<std::size_t>(b)]);
    }

    if (firstOrderDescends)
        return {descending, ascending, shuffled};
    return {ascending, descending, shuffled};
}

} // namespace Orbel::Transitions
