// Exact video frames at 1080p: milliseconds per frame for a playing preview (every frame in order) and
// for random access (frames in a fixed shuffled order), decoding and conversion to ARGB included. The
// movies are H.264 from the movie writer, one with a single key frame (the worst case for random
// access) and one with a key frame every second; their picture moves every frame.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "Imaging/BenchmarkFrames.h"
#include "Platform/Media/MediaAsset.h"
#include "Platform/Media/MovieFileWriter.h"
#include "Platform/Media/VideoFrameGenerator.h"

namespace Kinemora::Benchmarks {
namespace {

constexpr int Frames = 90;
constexpr double FramesPerSecond = 30;

std::string makeMovie(int keyFrameInterval)
{
    static QTemporaryDir folder;
    const std::string file = folder.filePath(QString("movie%1.mov").arg(keyFrameInterval)).toStdString();
    {
        Platform::MovieVideoSettings video;
        video.width = kFrameWidth;
        video.height = kFrameHeight;
        video.maxKeyFrameInterval = keyFrameInterval;
        Platform::MovieFileWriter writer(file, video, std::nullopt);
        const std::vector<std::uint32_t> picture = makeFrame(kFrameWidth, kFrameHeight);
        std::vector<std::uint32_t> moved(picture.size());
        for (int index = 0; index < Frames; ++index) {
            // Each row moves 8 pixels further every frame.
            for (int y = 0; y < kFrameHeight; ++y) {
                const auto row = picture.begin() + std::ptrdiff_t(y) * kFrameWidth;
                std::rotate_copy(row, row + (index * 8) % kFrameWidth, row + kFrameWidth,
                                 moved.begin() + std::ptrdiff_t(y) * kFrameWidth);
            }
            writer.appendFrame({reinterpret_cast<const std::uint8_t*>(moved.data()), kFrameWidth, kFrameHeight,
                                kFrameWidth * 4, nullptr});
        }
        writer.finish();
    }
    return file;
}

const std::string& moviePath(int keyFrameInterval)
{
    static const std::string single = makeMovie(250);
    static const std::string everySecond = makeMovie(30);
    return keyFrameInterval == 30 ? everySecond : single;
}

void videoFrames(benchmark::State& state, bool inOrder, int keyFrameInterval)
{
    std::vector<int> order(Frames);
    for (int index = 0; index < Frames; ++index)
        order[std::size_t(index)] = index;
    if (!inOrder)
        std::shuffle(order.begin(), order.end(), std::mt19937(2024));
    std::vector<std::uint32_t> pixels(std::size_t(kFrameWidth) * kFrameHeight);
    const auto memory = [&pixels](int width, int height, int& bytesPerLine) {
        bytesPerLine = width * 4;
        return std::size_t(width) * height <= pixels.size() ? reinterpret_cast<std::uint8_t*>(pixels.data()) : nullptr;
    };
    const auto generator = Platform::VideoFrameGenerator::open(Platform::MediaAsset::open(moviePath(keyFrameInterval)));
    if (!generator) {
        state.SkipWithError("the movie cannot be read");
        return;
    }
    std::size_t next = 0;
    std::int64_t requests = 0;
    for (auto _ : state) {
        // Playback starts over at the first frame, which is a seek back.
        if (!generator->copyFrameAt(order[next] / FramesPerSecond, memory))
            state.SkipWithError("no frame");
        next = (next + 1) % order.size();
        ++requests;
    }
    state.counters["decodes_per_frame"] =
        double(generator->framesDecoded()) / double(std::max<std::int64_t>(1, requests));
}

BENCHMARK_CAPTURE(videoFrames, Sequential1080p, true, 250)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(videoFrames, Random1080pOneKeyFrame, false, 250)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(videoFrames, Random1080pKeyFrameEverySecond, false, 30)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Kinemora::Benchmarks
