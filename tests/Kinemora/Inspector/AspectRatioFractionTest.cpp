// Aspect ratios as fractions: the common ratios scaled, small fractions within 0.001, else ten-thousandths
// reduced; fractions compare unreduced and hash by their denominator.
#include "Kinemora/Inspector/AspectRatioFraction.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

// The conversion is checked part by part, numerator and denominator apart, so that an unreduced
// result such as 32 by 18 for 16 by 9 would fail.
TEST(AspectRatioFraction, RatiosBecomeSmallFractions)
{
    // 3.5556 is not exactly 32/9, which is 3.55555..., but lies within the tolerance and so gets
    // the small fraction. 0.005 is 50 ten-thousandths, which reduces to 1 by 200.
    const struct {
        float ratio;
        UnsignedFraction fraction;
    } cases[] = {
        {16.0f / 9, {16, 9}}, {4.0f / 3, {4, 3}},   {1, {1, 1}},        {1.5f, {3, 2}},     {1.85f, {37, 20}},
        {2.35f, {47, 20}},    {32.0f / 9, {32, 9}}, {3.5556f, {32, 9}}, {0.5625f, {9, 16}}, {0.005f, {1, 200}},
        {150, {150, 1}},      {0.125f, {1, 8}},     {8, {8, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const UnsignedFraction fraction = AspectRatioToFraction(c.ratio);
        EXPECT_EQ(fraction.numerator, c.fraction.numerator);
        EXPECT_EQ(fraction.denominator, c.fraction.denominator);
    }
}

TEST(AspectRatioFraction, RatiosThatAreNoRatioGiveAFractionWithoutFailing)
{
    // Which fraction comes out is left open; the one promise is a denominator other than zero, so
    // that a caller can divide by it.
    for (const float ratio : {0.0f, -1.0f, 1e30f}) {
        SCOPED_TRACE(ratio);
        const UnsignedFraction fraction = AspectRatioToFraction(ratio);
        EXPECT_NE(fraction.denominator, 0u);
    }
}

TEST(AspectRatioFraction, FractionsCompareUnreducedAndHashByTheirDenominator)
{
    EXPECT_EQ(hash_value(UnsignedFraction{16, 9}), 9u);
    EXPECT_NE((UnsignedFraction{16, 9}), (UnsignedFraction{32, 18}));
    EXPECT_EQ((UnsignedFraction{16, 9}), (UnsignedFraction{16, 9}));
    // 16 by 9 and 7 by 9 share the hash 9, so equality has to keep them apart. The second 16 by 9
    // is dropped, which leaves three.
    const std::unordered_set<UnsignedFraction, UnsignedFractionHash> fractions{{16, 9}, {32, 18}, {16, 9}, {7, 9}};
    EXPECT_EQ(fractions.size(), 3u);
}

} // namespace
