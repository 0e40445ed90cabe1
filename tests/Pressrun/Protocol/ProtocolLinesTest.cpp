// The protocol lines of the render tool, as its parent reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Pressrun/Protocol/ProtocolLines.h"

namespace {

using namespace Pressrun;

TEST(ProtocolLines, ProgressIsInTruncatedThousandths)
{
    EXPECT_EQ(progressLine(0.0f), "Progress 0");
    EXPECT_EQ(progressLine(0.5f), "Progress 500");
    EXPECT_EQ(progressLine(1.0f), "Progress 1000");
    EXPECT_EQ(progressLine(0.9999f), "Progress 999");
    // A movie without frames has no fraction: it reads as nothing done.
    EXPECT_EQ(progressLine(std::numeric_limits<float>::quiet_NaN()), "Progress 0");
    EXPECT_EQ(progressLine(-0.5f), "Progress 0");
    EXPECT_EQ(progressLine(std::numeric_limits<float>::infinity()), "Progress 4294967295");
}

TEST(ProtocolLines, ResultsAndExceptions)
{
    EXPECT_EQ(errorLine(1), "Error 1");
    EXPECT_EQ(successLine(), "Success");
    // Line ends leave the text, not the context.
    EXPECT_EQ(exceptionLine("Renderer::render", "a\nb\r\nc"), "Exception Renderer::render / abc");
    EXPECT_EQ(exceptionLine("place\nnext", ""), "Exception place\nnext / ");
}

} // namespace
