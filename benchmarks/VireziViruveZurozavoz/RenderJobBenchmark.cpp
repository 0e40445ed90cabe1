// The render job in-process over the start of the reference job (Support/ReferenceJob.h: its first two
// photos and their dissolve, 9 s) written as a 1080p H.264 movie at 29.97 frames per second with AAC
// sound, the format of the 1080p preset (x264's medium preset, no data rate set): frames per second of
// the whole job with 1, 4, 6 and 8 render threads and with the default number, and of the rendering alone (frames
// asked for as the writer asks, then dropped). The whole job also reports the writer's busy time per frame:
// colour conversion (summed over its threads) and encoding. The writer alone is measured by the media
// benchmarks.
#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Support/ReferenceJob.h"

#include "Imaging/Images/Image.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "VireziViruveZurozavoz/Export/AVMovieFormatExporter.h"
#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"
#include "VireziViruveZurozavoz/Render/Renderer.h"
#include "VireziViruveZurozavoz/Render/RendererController.h"

namespace {

using namespace Kinemora::Benchmarks;
using namespace Orbel::Rendering;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewMotionModel;
using Orbel::MotionFramework::TimeInterval;

constexpr int Width = 1920;
constexpr int Height = 1080;

const std::shared_ptr<NewMotionModel>& referenceJob()
{
    static const std::shared_ptr<NewMotionModel> model = [] {
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("reference-job");
        QDir().mkpath(folder);
        ReferenceJobOptions options;
        options.photoCount = 2;
        return buildReferenceJob(folder, options);
    }();
    return model;
}

class SilentController : public RendererController {
public:
    void progress(float) override {}
    void error(unsigned int code) override { failure = "error " + std::to_string(code); }
    void success() override {}
    bool getInput(std::string&) override { return false; }

    std::string failure;
};

// Asks for the frames the movie writer would and drops them.
class RenderOnlyExporter : public MovieFormatExporter {
public:
    using MovieFormatExporter::MovieFormatExporter;

    unsigned int exportToFile(const std::shared_ptr<MovieFrameSource>& renderer,
                              const std::shared_ptr<Orbel::MotionFramework::MixedAudioMovie>&) override
    {
        const Orbel::geometry::Size size(Width, Height);
        std::vector<TimeInterval> intervals;
        const auto ticks = std::int64_t(30000.0f * renderer->duration().seconds());
        for (std::int64_t t = 0; t < ticks; t += 1001) {
            const float start = float(double(t) / 30000);
            intervals.emplace_back(MediaTime(start), MediaTime(start + 1001.0f / 30000));
        }
        renderer->willRequestFrames(intervals, size);
        for (const auto& interval : intervals) {
            renderer->isCancelled();
            frames += renderer->imageForTimeInterval(interval, size) ? 1 : 0;
        }
        return 0;
    }

    static inline int frames = 0;
};

class ReferenceFormat : public AVMovieFormat {
public:
    explicit ReferenceFormat(bool renderOnly)
        : m_render_only(renderOnly)
    {
        videoCodec = L"h264";
        audioCodec = L"aac";
        audioFormat = AudioFormat::defaultAudioFormat();
        pixelWidth = Width;
        pixelHeight = Height;
        timescale = 30000;
        frameDuration = 1001;
    }

    std::shared_ptr<MovieFormatExporter> movieFormatExporter(const std::shared_ptr<NewMotionModel>& model,
                                                             const Orbel::Foundation::String& filename) override
    {
        if (m_render_only)
            return std::make_shared<RenderOnlyExporter>(shared_from_this(), model, filename);
        auto exporter = AVMovieFormat::movieFormatExporter(model, filename);
        lastExporter = std::dynamic_pointer_cast<AVMovieFormatExporter>(exporter);
        return exporter;
    }

    std::shared_ptr<AVMovieFormatExporter> lastExporter;

private:
    bool m_render_only;
};

void RenderJob(benchmark::State& state)
{
    const bool renderOnly = state.range(0) != 0;
    const unsigned int threads = state.range(1) > 0 ? unsigned(state.range(1)) : Renderer::defaultRenderThreads();
    QTemporaryDir folder;
    const auto ticks = std::int64_t(30000.0f * referenceJob()->totalExportDuration().seconds());
    const std::int64_t frameCount = (ticks + 1000) / 1001;
    Kinemora::Platform::MovieFileWriter::Times writer;
    for (auto _ : state) {
        // Each run starts from a fresh copy, so the photos' loading is part of it.
        state.PauseTiming();
        const auto model = referenceJob()->copy(false);
        const auto controller = std::make_shared<SilentController>();
        const auto format = boost::make_shared<ReferenceFormat>(renderOnly);
        const auto renderer =
            std::make_shared<Renderer>(model, format, Orbel::Foundation::makeString(folder.filePath("movie.mov")),
                                       boost::make_shared<Orbel::MotionFramework::MotionSession>(), controller);
        renderer->setRenderThreads(threads);
        state.ResumeTiming();
        renderer->render();
        state.PauseTiming();
        Orbel::Foundation::ExecuteMainThreadFunctions();
        state.ResumeTiming();
        if (!controller->failure.empty())
            state.SkipWithError(controller->failure.c_str());
        if (format->lastExporter) {
            const auto& times = format->lastExporter->writerTimes();
            writer.conversionSeconds += times.conversionSeconds;
            writer.encodingSeconds += times.encodingSeconds;
            writer.frames += times.frames;
        }
    }
    if (writer.frames > 0) {
        state.counters["convert_ms"] = 1000.0 * writer.conversionSeconds / double(writer.frames);
        state.counters["encode_ms"] = 1000.0 * writer.encodingSeconds / double(writer.frames);
    }
    state.counters["threads"] = threads;
    state.counters["fps"] = benchmark::Counter(double(frameCount), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["ms_per_frame"] = benchmark::Counter(
        double(frameCount) / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(RenderJob)
    ->ArgNames({"render_only", "threads"})
    ->Args({0, 1})
    ->Args({0, 4})
    ->Args({0, 6})
    ->Args({0, 8})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
