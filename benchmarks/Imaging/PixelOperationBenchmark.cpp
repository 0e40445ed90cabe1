// A colour operation over a 1920 x 1080 layer, called per pixel through the pixel-operation function type as
// the graphics context does; the monochrome tint also row by row, as the context now applies it.
#include "Imaging/BenchmarkFrames.h"

#include "Imaging/Images/MonochromeOperation.h"
#include "Imaging/Images/PixelOperation.h"
#include "Imaging/Images/PixelOperations.h"

namespace {

using namespace Kinemora::Benchmarks;
using namespace Orbel::Imaging;

// Applies the operation in place to a fresh copy of the frame in each iteration, then checks the
// last result. The operation arrives as the general function type, so the cost of calling through
// it for each pixel is measured too.
void runPixelOperation(benchmark::State& state, const PixelOperation& operation, std::uint64_t expected)
{
    const std::vector<std::uint32_t> source = makeFrame(kFrameWidth, kFrameHeight);
    std::vector<std::uint32_t> layer(source.size());
    for (auto _ : state) {
        // Without this copy each iteration would work on the previous one's output, and the
        // checksum would depend on the iteration count. The copy is part of the measured time.
        layer = source;
        for (int y = 0; y < kFrameHeight; ++y) {
            std::uint32_t* row = layer.data() + static_cast<std::size_t>(y) * kFrameWidth;
            for (int x = 0; x < kFrameWidth; ++x)
                row[x] = operation(row[x], x, y);
        }
        // Keeps the writes to the layer from being optimised away.
        benchmark::ClobberMemory();
    }
    expectChecksum(state, layer, expected);
    state.counters["Mpx/s"] =
        benchmark::Counter(static_cast<double>(source.size()) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void ColorMultiplied(benchmark::State& state)
{
    // The second factor is above 1, so bright values pass the top of the range: 250 * 1.1 = 275.
    runPixelOperation(state, ColorMultipliedOperation{0.9f, 1.1f, 0.8f, 0.75f}, 0x5ecaf40ad25ef615ull);
}

void BrightnessContrast(benchmark::State& state)
{
    runPixelOperation(state, BrightnessContrastOperation{0.1f, 1.3f}, 0x78b7d7efba9b879cull);
}

void GammaAdjust(benchmark::State& state)
{
    runPixelOperation(state, GammaAdjustOperation{2.2f}, 0xdee4663c8ca8ec56ull);
}

void Monochrome(benchmark::State& state)
{
    // Colour and amount must stay equal to those in MonochromeRows, which expects the same
    // checksum.
    runPixelOperation(state, MonochromeOperation(Orbel::Graphics::Color(0.8f, 0.6f, 0.3f, 1.0f), 0.7f),
                      0xab51074f68795d64ull);
}

// The same pixels as Monochrome (the same checksum), a row at a time.
void MonochromeRows(benchmark::State& state)
{
    // Held as its own type, not as a PixelOperation, because applyToRow is called on it directly.
    const MonochromeOperation operation(Orbel::Graphics::Color(0.8f, 0.6f, 0.3f, 1.0f), 0.7f);
    const std::vector<std::uint32_t> source = makeFrame(kFrameWidth, kFrameHeight);
    std::vector<std::uint32_t> layer(source.size());
    for (auto _ : state) {
        layer = source;
        for (int y = 0; y < kFrameHeight; ++y)
            operation.applyToRow(layer.data() + static_cast<std::size_t>(y) * kFrameWidth, kFrameWidth);
        benchmark::ClobberMemory();
    }
    // A mismatch here while Monochrome passes means that the row path and the pixel path have
    // diverged.
    expectChecksum(state, layer, 0xab51074f68795d64ull);
    state.counters["Mpx/s"] =
        benchmark::Counter(static_cast<double>(source.size()) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void ColorMatrix(benchmark::State& state)
{
    // Each of the first three groups weighs red, green and blue for one output channel. The red
    // weights add up to 1.351, so white goes past full red. The fourth group carries alpha over
    // unchanged.
    const ColorMatrixOperation sepia({0.393f, 0.769f, 0.189f, 0}, {0.349f, 0.686f, 0.168f, 0},
                                     {0.272f, 0.534f, 0.131f, 0}, {0, 0, 0, 1}, {0, 0, 0, 0, 0});
    runPixelOperation(state, sepia, 0x914195fa21d7a609ull);
}

// The pixel loops run on the calling thread, so its processor time, the default measure, covers
// them.
BENCHMARK(ColorMultiplied)->Unit(benchmark::kMillisecond);
BENCHMARK(BrightnessContrast)->Unit(benchmark::kMillisecond);
BENCHMARK(GammaAdjust)->Unit(benchmark::kMillisecond);
BENCHMARK(Monochrome)->Unit(benchmark::kMillisecond);
BENCHMARK(MonochromeRows)->Unit(benchmark::kMillisecond);
BENCHMARK(ColorMatrix)->Unit(benchmark::kMillisecond);

} // namespace
