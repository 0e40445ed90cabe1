// The ease curve of key frames: fixed points, range, the failed check for results out of range, and the
// sampled curve check (never decreasing, no step larger than the step at a probe point in the stretch of
// constant speed, plus one percent).
#include "MotionFramework/PhotoClips/KeyFrame.h"

#include "Support/FailedCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <sstream>

using Orbel::MotionFramework::KeyFrame;

namespace {

const char OutOfRangeText[] = "MotionFramework/KeyFrame: ASSERT FAILED p >= 0-1E-4 && p <= 1+1E-4";

float f(float p, float a, float b)
{
    return KeyFrame::accelForParam(p, a, b);
}

// Samples the curve at t = 0, 1/3000, ... while t <= 1 (each t summed in double, stored in float).
::testing::AssertionResult curveCheck(float probe, float a, float b)
{
    const double step = 1.0 / 3000.0;
    const float beyondProbe = float(double(probe) + step);
    const float largest = std::fabs(f(probe, a, b) - f(beyondProbe, a, b));
    const float allowed = largest + largest / 100;
    float last = -0.0001f;
    for (float t = 0; t <= 1; t = float(double(t) + step)) {
        const float next = f(t, a, b);
        if (next < last || std::fabs(next - last) > allowed) {
            std::ostringstream text;
            text.precision(9);
            text << "curve (probe " << probe << ", a " << a << ", b " << b << ") at t " << t << ": " << last << " -> "
                 << next << ", allowed step " << allowed;
            return ::testing::AssertionFailure() << text.str();
        }
        last = next;
    }
    return ::testing::AssertionSuccess();
}

struct FixedPoint {
    float p, a, b, expected;
};

} // namespace

TEST(AccelForParamTest, FixedPointsAndTrapezoidValues)
{
    const FixedPoint cases[] = {
        {0, 1, 1, 0},
        {1, 1, 1, 1},
        {0, 0, 0, 0},
        {0.5f, 0, 1, 0.5f},
        {0, 0, 1, 0},
        {1, 0, 1, 1},
        {0.25f, 0.25f, 0.75f, 1.0f / 6},
        {0.5f, 0.25f, 0.75f, 0.5f},
        {0.75f, 0.25f, 0.75f, 5.0f / 6},
        // No easing when the eases cross or leave [0, 1]: the progress itself.
        {0.3f, 0.8f, 0.2f, 0.3f},
        {0.3f, 0.2f, -0.5f, 0.3f},
        // Triangle with its peak at a = b.
        {0.5f, 0.5f, 0.5f, 0.5f},
        {0.25f, 0.5f, 0.5f, 0.125f},
    };
    for (const FixedPoint& c : cases)
        EXPECT_NEAR(f(c.p, c.a, c.b), c.expected, 1e-6) << "p " << c.p << " a " << c.a << " b " << c.b;
}

TEST(AccelForParamTest, ExtremeArgumentsStayInRange)
{
    const float arguments[][3] = {{0.5f, 0, 1}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}, {0, 0, 0}};
    for (const auto& arg : arguments) {
        const float value = f(arg[0], arg[1], arg[2]);
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
    }
}

TEST(AccelForParamTest, JustOutsideTheEndsWithoutEasingStretchIsFinite)
{
    // a = 0 has no acceleration stretch and b = 1 no deceleration stretch: a progress a little past
    // either end stays on the constant-speed line instead of dividing by zero.
    EXPECT_NEAR(f(-0.00005f, 0, 0.5f), -0.00005f * 2 / 1.5f, 1e-9);
    EXPECT_NEAR(f(1.00001f, 0.2f, 1), 1.000011f, 1e-6);
    EXPECT_NEAR(f(1.00003f, 0.00005f, 0.99995f), 1.00003f, 1e-6);
    EXPECT_NEAR(f(-0.00003f, 0.00005f, 0.5f), -0.00003f * 2 / 1.5f, 1e-9);
}

TEST(AccelForParamTest, ResultOutOfRangeIsAFailedCheck)
{
    using Kinemora::Testing::failedCheckText;
    using Kinemora::Testing::withoutLine;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float arguments[][3] = {{1.5f, 0, 1}, {1.0003f, 0.9995f, 1}, {-0.5f, 0, 1}, {nan, 0.2f, 0.8f}};
    for (const auto& arg : arguments)
        EXPECT_EQ(withoutLine(failedCheckText([&] { f(arg[0], arg[1], arg[2]); })), OutOfRangeText) << arg[0];
}

TEST(AccelForParamTest, FixedCurveChecks)
{
    const float oneSeventh = 0.14285715f;
    const float fiveSevenths = 0.71428573f;
    const float checks[][3] = {
        {0.5f, 0.5f, 0.5f},      {0.4f, 0.4f, 0.4f},    {0.5f, 0.2f, 0.8f}, {0.5f, oneSeventh, fiveSevenths},
        {0.5f, 0, fiveSevenths}, {0.5f, oneSeventh, 1}, {0.05f, 0, 0.1f}};
    for (const auto& c : checks)
        EXPECT_TRUE(curveCheck(c[0], c[1], c[2]));
}

TEST(AccelForParamTest, RandomCurveChecks)
{
    std::mt19937 generator(1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 1000; ++i) {
        const float x = float(unit(generator));
        const float y = float(unit(generator));
        EXPECT_TRUE(curveCheck((x + y) / 2, std::min(x, y), std::max(x, y)));
    }
}

TEST(AccelForParamTest, GridCurveChecks)
{
    int checks = 0;
    for (float u = 0; u <= 1; u = float(double(u) + 0.05)) {
        for (float v = 0; v <= 1; v = float(double(v) + 0.05)) {
            EXPECT_TRUE(curveCheck((u + v) / 2, std::min(u, v), std::max(u, v)));
            ++checks;
        }
    }
    EXPECT_EQ(checks, 400);
}
