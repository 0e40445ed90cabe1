// How many threads the video encoder and decoder ask their codecs for: each thread holds frames of its own,
// so the counts follow the processors only up to a bound.
#include "Platform/Media/FFmpeg/VideoStreamDecoder.h"
#include "Platform/Media/FFmpeg/VideoTrackEncoder.h"

#include <gtest/gtest.h>

namespace Kinemora::Platform::FFmpeg {
namespace {

struct ThreadCountCase {
    int processors;
    int encoderThreads;
    int decoderThreads;
};

TEST(CodecThreadCount, FollowsTheProcessorsUpToTheirBounds)
{
    const ThreadCountCase cases[] = {
        {0, 1, 1},   {1, 1, 1},   {2, 3, 2},   {3, 4, 3},   {4, 6, 4},   {8, 12, 4},
        {10, 15, 4}, {11, 16, 4}, {15, 16, 4}, {16, 16, 4}, {64, 16, 4}, {1024, 16, 4},
    };
    for (const ThreadCountCase& each : cases) {
        SCOPED_TRACE(each.processors);
        EXPECT_EQ(VideoTrackEncoder::encoderThreadsFor(each.processors), each.encoderThreads);
        EXPECT_EQ(VideoStreamDecoder::decoderThreadsFor(each.processors), each.decoderThreads);
    }
}

TEST(CodecThreadCount, ThisMachineStaysWithinTheBounds)
{
    EXPECT_GE(VideoTrackEncoder::encoderThreads(), 1);
    EXPECT_LE(VideoTrackEncoder::encoderThreads(), 16);
    EXPECT_GE(VideoStreamDecoder::decoderThreads(), 1);
    EXPECT_LE(VideoStreamDecoder::decoderThreads(), 4);
}

} // namespace
} // namespace Kinemora::Platform::FFmpeg
