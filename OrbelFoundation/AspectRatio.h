#pragma once
// Width to height as two whole numbers (16 and 9 for 16:9); 0 and 0 by default.
#include <string>

namespace Orbel::MotionFramework {

struct AspectRatio {
    unsigned int numerator = 0;
    unsigned int denominator = 0;

    AspectRatio() = default;
    AspectRatio(unsigned int numeratorValue, unsigned int denominatorValue)
        : numerator(numeratorValue)
        , denominator(denominatorValue)
    {
    }

    // "16x9".
    std::string aspectRatioString() const { return std::to_string(numerator) + "x" + std::to_string(denominator); }

    bool operator==(const AspectRatio& other) const
    {
        return numerator == other.numerator && denominator == other.denominator;
    }
    bool operator!=(const AspectRatio& other) const { return !(*this == other); }
};

} // namespace Orbel::MotionFramework
