#pragma once
// A photo's fixed aspect ratio as the user sees it: a small fraction of whole numbers (16x9, 4x3, 3x2).
// Thread contract: thread-safe (pure functions).
#include <cstddef>
#include <cstdint>

struct UnsignedFraction {
    std::uint32_t numerator = 0; // the width part
    std::uint32_t denominator = 0; // the height part

    // No reduction: 16:9 and 32:18 differ.
    bool operator==(const UnsignedFraction& other) const
    {
        return numerator == other.numerator && denominator == other.denominator;
    }
    bool operator!=(const UnsignedFraction& other) const { return !(*this == other); }
};

// The denominator (boost's hashed containers find it by this name).
std::size_t hash_value(const UnsignedFraction& fraction);

struct UnsignedFractionHash {
    std::size_t operator()(const UnsignedFraction& fraction) const { return hash_value(fraction); }
};

// A fraction whose quotient is the ratio: the common ratios 16:9, 4:3 and 1:1 scaled by small whole
// numbers first, then any fraction of numbers below 100 within 0.001, else the ratio in ten-thousandths
// reduced.
UnsignedFraction AspectRatioToFraction(float ratio);
