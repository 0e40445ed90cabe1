// The time ruler's ticks: second marks at least 8 pixels apart, frame subdivisions by a divisor of the
// rounded frame rate once a second is wide enough, and only the ticks that fall on the ruler.
#include "Kinemora/Timeline/Ruler/RulerTicks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<int> xsOfHeight(const std::vector<RulerTick>& ticks, int height)
{
    std::vector<int> xs;
    for (const RulerTick& tick : ticks) {
        if (tick.height == height)
            xs.push_back(tick.x);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

TEST(RulerTicks, SecondMarksAreTheFewestWholeSecondsMoreThanEightPixelsApart)
{
    const struct {
        float scale;
        int seconds;
    } cases[] = {{5, 2}, {8, 2}, {8.5f, 1}, {200, 1}, {0.5f, 17}, {1, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(majorTickSeconds(c.scale), c.seconds) << "scale " << c.scale;
}

TEST(RulerTicks, FramesDivideTheSecondByTheLargestDivisorOfTheFrameRateThatFits)
{
    const struct {
        float scale;
        int fps;
        int parts;
    } cases[] = {
        {200, 30, 15}, // at most 24 parts: 15 is the first divisor of 30 from 24 down
        {100, 25, 5},  {400, 30, 15}, // never more than 29 parts
        {24, 30, 2},   {23.9f, 30, 0}, // a second under 24 pixels has no subdivisions
        {100, 24, 8},  {200, 29, 0}, // a prime rate has no divisor
    };
    for (const auto& c : cases)
        EXPECT_EQ(frameSubdivisions(c.scale, c.fps), c.parts) << "scale " << c.scale << " fps " << c.fps;
    EXPECT_EQ(roundedFrameRate(29.97f), 30);
    EXPECT_EQ(roundedFrameRate(23.976f), 24);
    EXPECT_EQ(roundedFrameRate(25.5f), 26);
}

TEST(RulerTicks, At200PixelsAndThirtyFramesEverySecondHasFourteenSubdivisions)
{
    // Time 0 at x 29 on a ruler of 1000 pixels: 4.86 s are shown.
    const std::vector<RulerTick> ticks = rulerTicks(200, 29, 1000, 29.97f);
    EXPECT_EQ(xsOfHeight(ticks, 8), (std::vector<int>{29, 229, 429, 629, 829}));
    const std::vector<int> minors = xsOfHeight(ticks, 4);
    // 14 in each full second, 12 in the last one before the right edge.
    EXPECT_EQ(minors.size(), 4u * 14u + 12u);
    const std::vector<int> firstSecond(minors.begin(), minors.begin() + 14);
    for (int k = 1; k <= 14; ++k)
        EXPECT_EQ(firstSecond[std::size_t(k - 1)], int(29 + k * 200.0 / 15.0 + 0.5)) << "subdivision " << k;
    EXPECT_LE(minors.back(), 1000);
}

TEST(RulerTicks, OnlyTicksOnTheRulerAreKeptAndCoarseScalesHaveNoSubdivisions)
{
    // Scrolled: time 0 lies 95 pixels left of the ruler; every 2 s at 5 pixels per second.
    const std::vector<RulerTick> scrolled = rulerTicks(5, -95, 60, 30);
    EXPECT_EQ(xsOfHeight(scrolled, 8), (std::vector<int>{5, 15, 25, 35, 45, 55}));
    EXPECT_TRUE(xsOfHeight(scrolled, 4).empty());
    EXPECT_EQ(xsOfHeight(rulerTicks(8.5f, 0, 40, 30), 8), (std::vector<int>{0, 9, 17, 26, 34}));
    EXPECT_TRUE(rulerTicks(0, 29, 1000, 30).empty());
}

} // namespace
