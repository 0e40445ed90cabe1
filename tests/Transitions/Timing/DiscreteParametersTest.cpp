// The smooth random values: zero before the first period, repeatable, within [-1, 1], running on without
// a jump from one period to the next; a period or range that would hang or divide by zero is refused.
#include "Transitions/Timing/DiscreteParameters.h"

#include "Support/FailedCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Kinemora::Testing::failedCheck;
using Orbel::MotionFramework::MediaTime;
using Orbel::Transitions::CalculateDiscreteParameters;

namespace {

std::vector<float> valuesAt(float time, unsigned int seed = 7, bool midpoint = false, unsigned int range = 100,
                            float period = 0.5f)
{
    std::vector<float> values(4, 99.0f);
    CalculateDiscreteParameters(seed, range, midpoint, values, MediaTime(time), MediaTime(period));
    return values;
}

TEST(DiscreteParameters, StartAtZeroAndStayRepeatableWithinTheRange)
{
    EXPECT_EQ(valuesAt(0), std::vector<float>(4, 0.0f));
    EXPECT_EQ(valuesAt(-3), std::vector<float>(4, 0.0f));
    EXPECT_EQ(valuesAt(1.3f), valuesAt(1.3f));
    EXPECT_NE(valuesAt(1.3f, 7), valuesAt(1.3f, 8));
    for (float time = 0; time < 6; time += 0.07f) {
        for (const float value : valuesAt(time, 3, time > 3, 5)) {
            EXPECT_GE(value, -1.0f) << time;
            EXPECT_LE(value, 1.0f) << time;
        }
    }
}

TEST(DiscreteParameters, RunOnWithoutAJumpIntoTheNextPeriod)
{
    const std::vector<float> end = valuesAt(1.0f);
    const std::vector<float> after = valuesAt(1.0001f);
    for (std::size_t j = 0; j < end.size(); ++j)
        EXPECT_NEAR(after[j], end[j], 0.01f) << j;
    // Halfway through the first period the midpoint changes nothing; at time 0 it gives half the next draw.
    EXPECT_EQ(valuesAt(0.25f), valuesAt(0.25f, 7, true));
    for (const float value : valuesAt(0, 7, true))
        EXPECT_LE(std::abs(value), 0.5f);
}

TEST(DiscreteParameters, RefuseAPeriodThatIsNotPositiveAndARangeOfZero)
{
    std::vector<float> values(2);
    for (const float period : {0.0f, -1.0f}) {
        EXPECT_EQ(
            failedCheck([&] { CalculateDiscreteParameters(1, 10, false, values, MediaTime(1), MediaTime(period)); }),
            "ASSERT FAILED period.seconds() > 0");
    }
    EXPECT_EQ(failedCheck([&] { CalculateDiscreteParameters(1, 0, false, values, MediaTime(1), MediaTime(1)); }),
              "ASSERT FAILED range >= 1");
    EXPECT_EQ(
        failedCheck([&] { CalculateDiscreteParameters(1, 0x80000000u, false, values, MediaTime(1), MediaTime(1)); }),
        "ASSERT FAILED range <= static_cast<unsigned int>(std::numeric_limits<int>::max())");
}

} // namespace
