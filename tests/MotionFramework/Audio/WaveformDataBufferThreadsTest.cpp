/*
 * Checks that samples appended in two blocks are read back by minMax as one numbered run, shifted
 * by 128 into 0 to 255.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "MotionFramework/Audio/WaveformDataBuffer.h"

using Orbel::MotionFramework::WaveformDataBuffer;

namespace {

struct MinMaxCase {
    const char* what;
    unsigned int from;
    unsigned int to;
    unsigned int minimum;
    unsigned int maximum;
};

} // namespace

TEST(WaveformDataBuffer, MinMaxReadsSignedSamplesWithinTheBuffer)
{
    WaveformDataBuffer buffer;
    const std::vector<std::int8_t> first{0, 10, -20};
    const std::vector<std::int8_t> second{127, -128, 5};
    buffer.append(Orbel::Foundation::Data(first.data(), 3));
    buffer.append(Orbel::Foundation::Data(second.data(), 3));
    ASSERT_EQ(buffer.length(), 6u);

    // Samples 1 and 2 are 10 and -20, hence 138 and 108. A range without samples gives 128 twice,
    // the value of silence.
    const MinMaxCase cases[] = {
        {"silence alone", 0, 1, 128, 128},    {"a positive and a negative sample", 1, 3, 108, 138},
        {"the full scale", 3, 5, 0, 255},     {"a range past the end stops at the end", 4, 100, 0, 133},
        {"an empty range", 2, 2, 128, 128},   {"a range starting past the end", 7, 9, 128, 128},
        {"a reversed range", 5, 1, 128, 128},
    };
    for (const MinMaxCase& c : cases) {
        // No case expects 1, so a result that minMax leaves unwritten fails.
        unsigned int minimum = 1;
        unsigned int maximum = 1;
        buffer.minMax(c.from, c.to, minimum, maximum);
        EXPECT_EQ(minimum, c.minimum) << c.what;
        EXPECT_EQ(maximum, c.maximum) << c.what;
    }
}
