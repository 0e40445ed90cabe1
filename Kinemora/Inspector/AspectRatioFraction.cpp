/*
 * Finds a readable fraction for a ratio in three steps: multiples of 16:9, 4:3 and 1:1, then
 * fractions with both parts below 100, then ten-thousandths. The first match wins, so the order of
 * the steps decides the result.
 */
#include "Kinemora/Inspector/AspectRatioFraction.h"

#include <cmath>
#include <numeric>

namespace {

constexpr double Tolerance = 0.001;

UnsignedFraction reduced(std::uint32_t numerator, std::uint32_t denominator)
{
    const std::uint32_t divisor = std::gcd(numerator, denominator);
    // The divisor is 0 only when both parts are 0; dividing by it would be undefined.
    if (divisor == 0)
        return {numerator, denominator};
    return {numerator / divisor, denominator / divisor};
}

// A float truncated into the unsigned range; NaN gives 0.
std::uint32_t truncatedUnsigned(float value)
{
    if (!(value > 0))
        return 0;
    // As a float this limit rounds up to 4294967296, so every value that passes on to the cast
    // fits.
    if (value >= 4294967295.0f)
        return 4294967295u;
    return static_cast<std::uint32_t>(value);
}

} // namespace

std::size_t hash_value(const UnsignedFraction& fraction)
{
    return fraction.denominator;
}

UnsignedFraction AspectRatioToFraction(float ratio)
{
    // The common ratios, scaled.
    for (std::uint32_t d = 1; d <= 8; ++d) {
        // Scaling by k/d undoes a multiple: 2.6667 with d = 2 and k = 1 gives 1.3333, matches 4:3
        // and returns 8/3.
        for (std::uint32_t k = 1; k <= 8; ++k) {
            const double v = static_cast<float>(k * ratio / d);
            if (std::fabs(v - 16.0 / 9.0) < Tolerance)
                return reduced(16 * d, 9 * k);
            if (std::fabs(v - 4.0 / 3.0) < Tolerance)
                return reduced(4 * d, 3 * k);
            if (std::fabs(v - 1.0) < Tolerance)
                return reduced(d, k);
        }
    }
    // Small fractions; the first match has the smallest numerator, so it is in lowest terms.
    for (std::uint32_t i = 1; i < 100; ++i)
        for (std::uint32_t j = 1; j < 100; ++j)
            if (std::fabs(static_cast<double>(ratio) - static_cast<float>(static_cast<float>(i) / j)) < Tolerance)
                return {i, j};
    // Ten-thousandths.
    const float v = ratio * 10000.0f;
    // 7.9375 gives 79375, which shares 625 with 10000 and becomes 127/16. A ratio of 0 gives 0/1,
    // as gcd(0, 10000) is 10000.
    const std::uint32_t whole = truncatedUnsigned(v);
    const std::uint32_t divisor = std::gcd(whole, 10000u);
    return {truncatedUnsigned(v / divisor), 10000u / divisor};
}
