// Finished frames of the reference job (Support/ReferenceJob.h) through the frame renderer at 1920 x 1080,
// as a movie export asks for them: one and four motion-blur samples, on one thread and on four threads side by side, each thread
// with its own copy of the movie and its own session over a contiguous run of the frames. Every run starts
// from fresh copies, so the photos' loading is part of it. Reports frames per second and a checksum of
// every frame, which must be the same on one thread and on four.
#include "Imaging/BenchmarkFrames.h"
#include "Support/ReferenceJob.h"

#include "Imaging/Images/Image.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Rendering/Exporter.h"

#include <boost/make_shared.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <cstring>
#include <map>
#include <thread>
#include <vector>

namespace {

using namespace Kinemora::Benchmarks;
using namespace Orbel::MotionFramework;

// Every other frame of one whole cycle of the job (a dissolve, then one photo alone: 4 s to 8 s), so the
// mix of frames is the job's: a tenth start a photo from its whole (blurred when shrunk much), a quarter
// dissolve.
constexpr int kFrameCount = 60;
constexpr float kFirstFrameTime = 4.0f;
constexpr float kFrameRate = 30.0f;
constexpr int kFrameStep = 2;

const std::shared_ptr<NewMotionModel>& referenceJob()
{
    static const std::shared_ptr<NewMotionModel> model = [] {
        // Kept beside the program, so later runs skip making the photos.
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("reference-job");
        QDir().mkpath(folder);
        return buildReferenceJob(folder);
    }();
    return model;
}

std::uint64_t frameChecksum(const boost::shared_ptr<Orbel::Imaging::Image>& image)
{
    if (!image)
        return 0;
    const QImage& pixels = Orbel::Imaging::getQImage(image);
    std::vector<std::uint32_t> words(std::size_t(pixels.width()) * pixels.height());
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(words.data() + std::size_t(y) * pixels.width(), pixels.constScanLine(y), pixels.width() * 4u);
    return checksum(words);
}

// Renders frames [first, last) of the job with a renderer and session of its own.
void renderFrames(const std::shared_ptr<NewMotionModel>& model, unsigned int samples, int first, int last,
                  std::uint64_t* sums)
{
    Exporter exporter(model);
    const auto session = boost::make_shared<MotionSession>();
    session->setRenderingMode(0);
    session->setUnsignedIntValue(samples, L"motionBlurSampleCount");
    for (int frame = first; frame < last; ++frame) {
        const float start = kFirstFrameTime + float(frame * kFrameStep) / kFrameRate;
        const auto image =
            exporter.imageForTimeInterval(TimeInterval(MediaTime(start), MediaTime(start + 1.0f / kFrameRate)),
                                          Orbel::geometry::Size(float(kFrameWidth), float(kFrameHeight)), session);
        sums[frame] = frameChecksum(image);
    }
}

void ExportReferenceFrames(benchmark::State& state)
{
    const auto samples = static_cast<unsigned int>(state.range(0));
    const int threadCount = int(state.range(1));
    const auto& model = referenceJob();
    std::vector<std::uint64_t> sums(kFrameCount);
    for (auto _ : state) {
        // Copies of the movie are made on the main thread, outside the time.
        state.PauseTiming();
        std::vector<std::shared_ptr<NewMotionModel>> copies;
        for (int i = 0; i < threadCount; ++i)
            copies.push_back(model->copy(false));
        state.ResumeTiming();

        std::vector<std::thread> threads;
        for (int i = 0; i < threadCount; ++i) {
            const int first = kFrameCount * i / threadCount;
            const int last = kFrameCount * (i + 1) / threadCount;
            threads.emplace_back(renderFrames, copies[i], samples, first, last, sums.data());
        }
        for (auto& thread : threads)
            thread.join();

        state.PauseTiming();
        copies.clear();
        state.ResumeTiming();
    }
    state.counters["fps"] = benchmark::Counter(double(kFrameCount), benchmark::Counter::kIsIterationInvariantRate);

    std::vector<std::uint32_t> words;
    for (const std::uint64_t sum : sums) {
        words.push_back(std::uint32_t(sum));
        words.push_back(std::uint32_t(sum >> 32));
    }
    const std::uint64_t actual = checksum(words);
    char label[40];
    std::snprintf(label, sizeof label, "checksum 0x%016llx", static_cast<unsigned long long>(actual));
    state.SetLabel(label);
    static const std::map<unsigned int, std::uint64_t> expected = {{1, 0x41568a21ebbb112cull},
                                                                   {4, 0x5b9314232dcb2a88ull}};
    const auto found = expected.find(samples);
    if (found == expected.end() || found->second != actual) {
        char message[96];
        std::snprintf(message, sizeof message, "frames checksum 0x%016llx differs from the recorded one",
                      static_cast<unsigned long long>(actual));
        state.SkipWithError(message);
    }
}

BENCHMARK(ExportReferenceFrames)
    ->ArgNames({"samples", "threads"})
    ->Args({1, 1})
    ->Args({1, 4})
    ->Args({4, 1})
    ->Args({4, 4})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
