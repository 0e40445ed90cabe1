// The movie writer alone: frames per second of conversion, encoding and writing for each codec at
// 1080p, one fixed frame over and over, with the writer's busy time per frame of conversion (summed over
// its threads) and of encoding. H.264 runs x264's medium preset at its default quality (the
// 1080p preset sets no data rate), JPEG its fixed quality, ProRes the standard profile.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>
#include <optional>

#include "Imaging/BenchmarkFrames.h"
#include "Platform/Media/MovieFileWriter.h"

namespace Kinemora::Benchmarks {
namespace {

using Platform::MovieFileWriter;
using Platform::MovieVideoCodec;

// Frames per movie: two seconds at 29.97, enough for x264's look-ahead to fill and drain.
constexpr int FramesPerMovie = 60;

void movieWriter(benchmark::State& state, MovieVideoCodec codec)
{
    auto pixels = std::make_shared<std::vector<std::uint32_t>>(makeFrame(kFrameWidth, kFrameHeight));
    const Platform::MovieFrame frame{reinterpret_cast<const std::uint8_t*>(pixels->data()), kFrameWidth, kFrameHeight,
                                     kFrameWidth * 4, pixels};
    Platform::MovieVideoSettings video;
    video.codec = codec;
    video.width = kFrameWidth;
    video.height = kFrameHeight;
    video.timescale = 30000;
    video.frameDuration = 1001;
    QTemporaryDir folder;
    const std::string path = folder.filePath("movie.mov").toStdString();
    MovieFileWriter::Times times;
    for (auto _ : state) {
        MovieFileWriter writer(path, video, std::nullopt);
        for (int index = 0; index < FramesPerMovie; ++index)
            writer.appendFrame(frame);
        writer.finish();
        times.conversionSeconds += writer.times().conversionSeconds;
        times.encodingSeconds += writer.times().encodingSeconds;
        times.frames += writer.times().frames;
    }
    if (times.frames > 0) {
        state.counters["convert_ms"] = 1000.0 * times.conversionSeconds / double(times.frames);
        state.counters["encode_ms"] = 1000.0 * times.encodingSeconds / double(times.frames);
    }
    state.SetItemsProcessed(state.iterations() * FramesPerMovie);
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations() * FramesPerMovie), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(movieWriter, H264, MovieVideoCodec::H264)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(movieWriter, PhotoJpeg, MovieVideoCodec::PhotoJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(movieWriter, ProRes422, MovieVideoCodec::ProRes422)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Kinemora::Benchmarks
