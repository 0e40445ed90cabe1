// Frames rendered ahead on several threads: the writer receives the frames of one thread, in order,
// with progress and cancel polls on the job's thread once per frame, titles with in and out effects
// are laid out without touching another thread's text, and a frame that throws on a render thread is
// reported with its context when its turn comes.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <mutex>
#include <stdexcept>

#include "PhotoMovieSupport.h"
#include "RenderTestSupport.h"
#include "TitleClipTestSupport.h"

#include "Imaging/ImageChecksum.h"
#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PlugIns/TextEffectBehavior.h"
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

// The Qt messages of the scope about threads ("Cannot create children for a parent that is in a
// different thread", "Timers cannot be started from another thread"), from every thread.
class QtThreadMessages {
public:
    QtThreadMessages()
    {
        s_messages = this;
        m_previous = qInstallMessageHandler(&QtThreadMessages::collect);
    }
    ~QtThreadMessages()
    {
        qInstallMessageHandler(m_previous);
        s_messages = nullptr;
    }
    QStringList lines()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

private:
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (!message.contains("thread", Qt::CaseInsensitive))
            return;
        const std::lock_guard<std::mutex> lock(s_messages->m_mutex);
        s_messages->m_lines.append(message);
    }

    static inline QtThreadMessages* s_messages = nullptr;
    std::mutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// Three titles over the whole movie, each with an in and an out effect, with a shadow, a box with
// gradient edges, or both.
void addTitles(const std::shared_ptr<NewMotionModel>& model)
{
    using namespace Orbel::MotionFramework;
    using Orbel::geometry::Point;
    const struct {
        const wchar_t* in;
        const wchar_t* out;
        float y;
        bool shadow;
        bool box;
    } titles[] = {{TextTransitionTypewriterIdentifier, TextTransitionScaleIdentifier, 0.75f, true, false},
                  {TextTransitionScaleIdentifier, TextTransitionFadeIdentifier, 0.5f, false, true},
                  {TextTransitionFadeIdentifier, TextTransitionTypewriterIdentifier, 0.25f, true, true}};
    const auto track = std::make_shared<NewCompositedClip>(Aspect);
    track->setClipType(ObjectTrackRole);
    for (const auto& each : titles) {
        const auto title = std::make_shared<NewTitleClip>(TitleTest::titleText(L"Summer"), Point(0.5f, each.y),
                                                          MediaTime(1.5f), MediaTime(0.6f), MediaTime(0.6f));
        title->setAspectRatio(Aspect);
        title->inEffect()->setIdentifier(each.in);
        title->outEffect()->setIdentifier(each.out);
        title->setShadowEnabled(each.shadow);
        title->setBackgroundEnabled(each.box);
        title->setBackgroundColor(Orbel::Graphics::Color(0, 0, 1, 0.5f));
        title->setBackgroundHorizontalEdge(NewTitleClip::BackgroundEdgeGradient);
        track->addClip(title, Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
    }
    model->compositedClip()->addClip(track, Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
}

TEST(RendererThreads, TitlesWithInAndOutEffectsRenderAheadAsOnOneThreadAndQtSaysNothing)
{
    QtThreadMessages messages;
    TemporaryFolder folder;
    RecordingController plain;
    const auto untitled = writtenFrames(movie(folder, 1), 1, 45, plain);
    const auto model = movie(folder, 1);
    addTitles(model);
    RecordingController alone;
    const auto single = writtenFrames(model, 1, 45, alone);
    ASSERT_EQ(single.size(), 45u);
    // Each effect shows part of its title after 0.3 s, all of it at 0.75 s, and part again from 1.2 s.
    for (const int k : {9, 22, 36})
        EXPECT_NE(single[k], untitled[k]) << k;
    RecordingController ahead;
    EXPECT_EQ(writtenFrames(model, 4, 45, ahead), single);
    EXPECT_EQ(ahead.results, std::vector<std::string>{"success()"});
    const QStringList lines = messages.lines();
    EXPECT_TRUE(lines.isEmpty()) << lines.size() << " messages, the first: " << lines.value(0).toStdString();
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
