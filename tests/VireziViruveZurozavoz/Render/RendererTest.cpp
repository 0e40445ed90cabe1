// The render job with a scripted writer: the result reported for each way the writer ends, cancel
// requests taken one input line at a time, progress before each frame, the clamped completion, and the
// contexts exceptions are reported with.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <functional>
#include <stdexcept>

#include "CompositedClipSupport.h"
#include "ExportTestSupport.h"
#include "RenderTestSupport.h"

#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Composition/MasterClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "OrbelFoundation/ExceptionReportLog.h"
#include "Support/FailedCheck.h"
#include "VireziViruveZurozavoz/Render/Renderer.h"

namespace {

using namespace ExportTest;
using namespace RenderTest;
using MotionTest::TimedClip;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using Orbel::MotionFramework::ImageModelPtr;
using Orbel::MotionFramework::MEDIA_TIME_ZERO;
using Orbel::MotionFramework::MotionSession;
using Orbel::MotionFramework::MotionSessionPtr;
using Orbel::MotionFramework::NewMotionModel;

// Two seconds of one colour; throws while drawing when asked to.
class ColourClip : public TimedClip {
public:
    // With throws left false the clip draws normally. With true, each request for its image fails,
    // which is how a test makes a single frame go wrong.
    explicit ColourClip(bool throws = false)
        : TimedClip(2.0f, 4.0f / 3.0f)
        , m_throws(throws)
    {
    }

    // The time is ignored, so the clip looks the same throughout, and the colour fills whatever
    // size is asked for.
    ImageModelPtr imageModelForTime(const MediaTime&, const Size& size, const MotionSessionPtr&) override
    {
        if (m_throws)
            throw std::runtime_error("cannot draw");
        return Orbel::Imaging::ImageModelFactory::instance()->imageModelWithColor(
            Rectangle(0, 0, size.width, size.height), size, Orbel::Graphics::Color::red(),
            Orbel::Imaging::CompositionModeSourceOver);
    }

private:
    bool m_throws;
};

// Everything one render needs. The default member initialisers run before the constructor body, so
// the model, controller and session exist when the renderer is built from them. Tests keep reading
// the controller after render() to see what was reported.
struct Job {
    std::shared_ptr<NewMotionModel> model =
        NewMotionModel::newMotionModel(4.0f / 3.0f, Orbel::Graphics::Color::black());
    std::shared_ptr<RecordingController> controller = std::make_shared<RecordingController>();
    MotionSessionPtr session = boost::make_shared<MotionSession>();
    std::shared_ptr<Renderer> renderer;

    explicit Job(Script script, bool throwingClip = false)
    {
        // The clip fills the unit rectangle from time zero, so the job is as long as the clip, two
        // seconds.
        model->compositedClip()->addClip(std::make_shared<ColourClip>(throwingClip), Rectangle(0, 0, 1, 1),
                                         MEDIA_TIME_ZERO);
        // The script moves into the format and acts as the writer. It is called during render()
        // with the exporter and the renderer, and its return value is the writer's result.
        renderer = std::make_shared<Renderer>(model, boost::make_shared<ScriptedFormat>(std::move(script)),
                                              L"movie.mov", session, controller);
    }
};

// Asks for a tenth of a second from the given start, at a small size that keeps drawing cheap. The
// pointer is empty when the renderer has no frame to give, so callers turn it into a bool.
boost::shared_ptr<Orbel::Imaging::Image> frameAt(Renderer& renderer, float start)
{
    return renderer.imageForTimeInterval(TimeInterval(MediaTime(start), MediaTime(start + 0.1f)), Size(32, 24));
}

TEST(Renderer, TheWritersResultReachesTheControllerOnce)
{
    // The log is shared by the whole process. Emptying it first keeps reports of earlier tests out
    // of the first case.
    ExceptionReportLog::instance().take();
    struct Case {
        Script script;
        std::vector<std::string> results;
        std::vector<std::string> contexts;
    };
    // Zero becomes success() and any other number here becomes error() with that number. A writer
    // that throws gives the controller no result at all, only a report in the log. Its lambda
    // spells out the return type because a body that only throws would be deduced as void.
    const Case cases[] = {
        {[](MovieFormatExporter&, Renderer&) { return 0u; }, {"success()"}, {}},
        {[](MovieFormatExporter&, Renderer&) { return 1u; }, {"error(1)"}, {}},
        {[](MovieFormatExporter&, Renderer&) { return 2u; }, {"error(2)"}, {}},
        {[](MovieFormatExporter&, Renderer&) -> unsigned int { throw std::runtime_error("disk on fire"); },
         {},
         {"Renderer::render"}},
    };
    for (const Case& c : cases) {
        // A new job for each case, so that results do not add up in one controller.
        Job job(c.script);
        job.renderer->render();
        EXPECT_EQ(job.controller->results, c.results);
        // Only the context, the first half of each report, is compared here.
        std::vector<std::string> contexts;
        for (const auto& report : ExceptionReportLog::instance().take())
            contexts.push_back(report.first);
        EXPECT_EQ(contexts, c.contexts);
    }
}

TEST(Renderer, EachCancelPollTakesOneLineAndOnlyCancelCancels)
{
    // The first row shows that the answer is not remembered: "Status" gives false, "Cancel" gives
    // true, and the third poll finds no input and gives false again. In the second row a trailing
    // space, lower case and an empty line all fail to match, and the fourth poll finds nothing
    // left.
    for (const auto& [lines, answers] :
         {std::pair{std::deque<std::string>{"Status", "Cancel"}, std::vector<bool>{false, true, false}},
          std::pair{std::deque<std::string>{"Cancel ", "cancel", ""}, std::vector<bool>{false, false, false, false}},
          std::pair{std::deque<std::string>{}, std::vector<bool>{false}}}) {
        Job job([](MovieFormatExporter&, Renderer&) { return 0u; });
        job.controller->input = lines;
        std::vector<bool> seen;
        // The polls need no running render, so the job is never started.
        for (std::size_t i = 0; i < answers.size(); ++i)
            seen.push_back(job.renderer->isCancelled());
        EXPECT_EQ(seen, answers);
        // Lines that mean nothing to the renderer are consumed too, so they cannot block a later
        // one.
        EXPECT_TRUE(job.controller->input.empty());
    }
}

TEST(Renderer, CompletionIsTheWritersFractionClampedAndZeroOutsideTheJob)
{
    // Declared before the job because the script keeps a reference to it.
    std::vector<float> seen;
    Job job([&seen](MovieFormatExporter& exporter, Renderer& renderer) {
        for (const float fraction : {0.5f, 1.2f, -0.1f}) {
            // The cast is unchecked and relies on ScriptedFormat handing its script a
            // ScriptedExporter. Of the three fractions 0.5 passes through, 1.2 is cut to 1 and
            // -0.1 is raised to 0.
            static_cast<ScriptedExporter&>(exporter).setProgress(fraction);
            seen.push_back(renderer.completionPercentage());
        }
        return 0u;
    });
    // Before render() there is no writer to ask, so the answer is zero.
    EXPECT_EQ(job.renderer->completionPercentage(), 0.0f);
    job.renderer->render();
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.0f}));
    EXPECT_EQ(job.renderer->completionPercentage(), 0.0f);
}

TEST(Renderer, FramesReportProgressFirstAndNoneFromTheEndOn)
{
    std::vector<bool> images;
    Job job([&images](MovieFormatExporter& exporter, Renderer& renderer) {
        static_cast<ScriptedExporter&>(exporter).setProgress(0.25f);
        images.push_back(bool(frameAt(renderer, 0.0f)));
        // This interval runs to 2.09, past the end of the job, yet it still gets a frame: the
        // start of the interval decides.
        images.push_back(bool(frameAt(renderer, 1.99f)));
        // The end itself is already outside, so a start of exactly 2.0 gives no frame.
        images.push_back(bool(frameAt(renderer, 2.0f)));
        images.push_back(bool(frameAt(renderer, 3.0f)));
        return 0u;
    });
    EXPECT_EQ(job.renderer->duration(), MediaTime(2.0f));
    job.renderer->render();
    EXPECT_EQ(images, (std::vector<bool>{true, true, false, false}));
    // Four requests but two reports: the two without a frame report nothing. Both carry 0.25
    // because the writer's fraction does not change in between.
    EXPECT_EQ(job.controller->progressReports, (std::vector<float>{0.25f, 0.25f}));
}

TEST(Renderer, AFrameThatThrowsIsMissingAndReportedWithItsContext)
{
    ExceptionReportLog::instance().take();
    // Starts as true so that the false checked below can only come from the request inside the
    // script.
    bool image = true;
    Job job(
        [&image](MovieFormatExporter&, Renderer& renderer) {
            // The exception stops inside the renderer. The writer sees an empty frame and can go
            // on to return 0, and the report carries the frame's context, not that of render().
            image = bool(frameAt(renderer, 0.5f));
            return 0u;
        },
        true);
    job.renderer->render();
    EXPECT_FALSE(image);
    const auto reports = ExceptionReportLog::instance().take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "Renderer::imageForTimeInterval");
    EXPECT_NE(reports[0].second.find("cannot draw"), std::string::npos) << reports[0].second;
}

TEST(Renderer, TheSessionRendersForExportAndMustExist)
{
    Job job([](MovieFormatExporter&, Renderer&) { return 0u; });
    // Building the job has already passed this session to a renderer, so the mode is set back to
    // playback to make the effect of the next constructor visible.
    job.session->setRenderingMode(Orbel::Imaging::RenderSessionKeys::PlaybackRenderingMode);
    Renderer renderer(job.model, smallFormat(), L"movie.mov", job.session, job.controller);
    EXPECT_EQ(job.session->renderingMode(), Orbel::Imaging::RenderSessionKeys::ExportRenderingMode);
    // The expected text contains the checked expression, so renaming that member changes this
    // string as well.
    EXPECT_EQ(Kinemora::Testing::failedCheck(
                  [&] { Renderer(job.model, smallFormat(), L"movie.mov", nullptr, job.controller); }),
              "ASSERT FAILED m_renderingSettings != NULL");
}

// The frames rendered ahead are bounded in bytes, and every render thread still has a frame to work on.
TEST(Renderer, FramesRenderedAheadFitTheirByteBoundWithOneBeyondEachThread)
{
    // The rows agree with two frames per thread, reduced by the byte bound but not below one more
    // than the threads. Eight threads get 16 frames at 640 x 480 but 9 at 1920 x 1080, and two
    // threads drop from 4 to 3 at 3840 x 2160. An empty size takes no bytes and keeps the full 16.
    const struct {
        unsigned int threads;
        float width;
        float height;
        std::size_t frames;
    } cases[] = {
        {1, 1920, 1080, 2}, {2, 1920, 1080, 4}, {8, 1920, 1080, 9}, {8, 640, 480, 16},
        {2, 3840, 2160, 3}, {8, 3840, 2160, 9}, {4, 1280, 720, 8},  {8, 0, 0, 16},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.threads << " threads, " << each.width << " x " << each.height);
        EXPECT_EQ(Renderer::renderAheadFrames(each.threads, Orbel::geometry::Size(each.width, each.height)),
                  each.frames);
    }
}

} // namespace
