// Frames rendered ahead on four threads wait for their turn in a bounded number of bytes besides the next
// frame to be taken, which always gets in: the bound holds whatever the window allows, and every frame
// arrives once, in order, as one thread renders it.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <cstdint>

#include "PhotoMovieSupport.h"

#include "Imaging/ImageChecksum.h"
#include "Imaging/Images/Image.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Rendering/Exporter.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "Support/WaitUntil.h"
#include "VireziViruveZurozavoz/Render/FrameRenderAhead.h"

namespace {

using namespace PhotoMovie;
using Kinemora::Testing::checksum;
using Orbel::MotionFramework::TimeInterval;
using Orbel::Rendering::FrameRenderAhead;

constexpr int FrameCount = 45;
const Size FrameSize(96, 72);
constexpr std::size_t FrameBytes = 96 * 72 * 4;

std::vector<TimeInterval> frameIntervals()
{
    std::vector<TimeInterval> intervals;
    for (int k = 0; k < FrameCount; ++k)
        intervals.emplace_back(MediaTime(k / 30.0f), MediaTime((k + 1) / 30.0f));
    return intervals;
}

TEST(FrameRenderAheadThreads, FinishedFramesWaitWithinTheirBytesAndEachArrivesOnceInOrder)
{
    TemporaryFolder folder;
    const auto model = movie(folder, 1);
    std::vector<std::uint64_t> single;
    {
        Orbel::MotionFramework::Exporter exporter(model->copy(false));
        const auto session = boost::make_shared<MotionSession>();
        for (const auto& interval : frameIntervals())
            single.push_back(checksum(exporter.imageForTimeInterval(interval, FrameSize, session)));
    }

    // The next frame gets in beside what is allowed, also where less than a frame is; the window alone
    // would let 16 wait. Whether the next frame came before the others decides between least and most.
    const struct {
        std::size_t allowed;
        std::size_t least;
        std::size_t most;
    } cases[] = {{0, FrameBytes, FrameBytes},
                 {FrameBytes - 1, FrameBytes, FrameBytes},
                 {2 * FrameBytes, 2 * FrameBytes, 3 * FrameBytes}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.allowed << " bytes allowed");
        std::vector<std::shared_ptr<NewMotionModel>> copies;
        for (int i = 0; i < 4; ++i)
            copies.push_back(model->copy(false));
        FrameRenderAhead ahead(copies, MotionSession().settings, frameIntervals(), FrameSize, 16, each.allowed);
        // The threads fill what they may before the first frame is taken.
        ASSERT_TRUE(Kinemora::Testing::waitUntil([&] { return ahead.mostWaitingBytes() >= each.least; }));
        std::vector<std::uint64_t> taken;
        for (std::size_t k = 0; k < ahead.frameCount(); ++k)
            taken.push_back(checksum(ahead.take(k)));
        EXPECT_EQ(taken, single);
        EXPECT_LE(ahead.mostWaitingBytes(), each.most);
    }
    Orbel::Foundation::ExecuteMainThreadFunctions();
}

} // namespace
