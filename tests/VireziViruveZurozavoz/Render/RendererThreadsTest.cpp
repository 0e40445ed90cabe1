// Frames rendered ahead on several threads: the writer receives the frames of one thread, in order,
// with progress and cancel polls on the job's thread once per frame, and a frame that throws on a
// render thread is reported with its context when its turn comes.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <QImage>

#include <cstdint>
#include <stdexcept>

#include "PhotoMovieSupport.h"
#include "RenderTestSupport.h"

#include "Imaging/ImageChecksum.h"
#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "OrbelFoundation/ExceptionReportLog.h"
#include "OrbelFoundation/MainThreadQueue.h"

namespace {

using namespace PhotoMovie;
using namespace RenderTest;
using Orbel::MotionFramework::TimeInterval;

using Kinemora::Testing::checksum;

std::vector<TimeInterval> frameIntervals(int count)
{
    std::vector<TimeInterval> intervals;
    for (int k = 0; k < count; ++k)
        intervals.emplace_back(MediaTime(k / 30.0f), MediaTime((k + 1) / 30.0f));
    return intervals;
}

// The checksums of the frames the job hands a writer that asks for `count` frames at 1/30 s, with
// motion blur of three samples.
std::vector<std::uint64_t> writtenFrames(const std::shared_ptr<NewMotionModel>& model, unsigned int threads, int count,
                                         RecordingController& controller)
{
    std::vector<std::uint64_t> sums;
    const auto job = std::make_shared<Renderer>(
        model, boost::make_shared<ScriptedFormat>([&](MovieFormatExporter&, Renderer& renderer) {
            const auto intervals = frameIntervals(count);
            renderer.willRequestFrames(intervals, Size(96, 72));
            for (const auto& interval : intervals) {
                if (renderer.isCancelled())
                    return 1u;
                sums.push_back(checksum(renderer.imageForTimeInterval(interval, Size(96, 72))));
            }
            return 0u;
        }),
        L"movie.mov", boost::make_shared<MotionSession>(),
        std::shared_ptr<RecordingController>(&controller, [](auto*) {}));
    job->setRenderThreads(threads);
    job->render();
    return sums;
}

TEST(RendererThreads, OneAndFourRenderThreadsHandTheWriterTheSameFrames)
{
    TemporaryFolder folder;
    const auto model = movie(folder, 1);
    RecordingController alone;
    const auto single = writtenFrames(model, 1, 45, alone);
    ASSERT_EQ(single.size(), 45u);
    EXPECT_NE(single[0], single[30]);
    RecordingController ahead;
    EXPECT_EQ(writtenFrames(model, 4, 45, ahead), single);
    EXPECT_EQ(ahead.progressReports, alone.progressReports);
    EXPECT_EQ(ahead.results, std::vector<std::string>{"success()"});
    Orbel::Foundation::ExecuteMainThreadFunctions();
}

TEST(RendererThreads, ACancelStopsTheRenderThreadsAtTheFrameItWasSeen)
{
    TemporaryFolder folder;
    RecordingController controller;
    controller.input = {"Status", "Status", "Status", "Cancel"};
    const auto sums = writtenFrames(movie(folder, 1), 4, 45, controller);
    EXPECT_EQ(sums.size(), 3u);
    EXPECT_EQ(controller.results, std::vector<std::string>{"error(1)"});
    Orbel::Foundation::ExecuteMainThreadFunctions();
}

// Red, except that it cannot draw from 0.5 s on.
class FailingClip : public TimedClip {
public:
    FailingClip()
        : TimedClip(1.0f, 4.0f / 3.0f)
    {
    }

    std::shared_ptr<NewClip> copy(bool keepIdentity) const override
    {
        const auto clip = std::make_shared<FailingClip>();
        clip->copyFrom(shared_from_this(), keepIdentity);
        return clip;
    }

    ImageModelPtr imageModelForTime(const MediaTime& t, const Size& size, const MotionSessionPtr&) override
    {
        if (t.seconds() >= 0.5f)
            throw std::runtime_error("cannot draw");
        return Orbel::Imaging::ImageModelFactory::instance()->imageModelWithColor(
            Rectangle(0, 0, size.width, size.height), size, Orbel::Graphics::Color::red(),
            Orbel::Imaging::CompositionModeSourceOver);
    }
};

TEST(RendererThreads, AFrameThatThrowsOnARenderThreadIsReportedInItsTurn)
{
    ExceptionReportLog::instance().take();
    const auto model = NewMotionModel::newMotionModel(4.0f / 3.0f, Orbel::Graphics::Color::black());
    model->compositedClip()->addClip(std::make_shared<FailingClip>(), Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
    RecordingController controller;
    const auto sums = writtenFrames(model, 3, 30, controller);
    ASSERT_EQ(sums.size(), 30u);
    for (int k = 0; k < 30; ++k)
        EXPECT_EQ(sums[k] == 0, k >= 15) << k;
    const auto reports = ExceptionReportLog::instance().take();
    ASSERT_EQ(reports.size(), 15u);
    for (const auto& report : reports)
        EXPECT_EQ(report.first, "Renderer::imageForTimeInterval");
}

} // namespace
