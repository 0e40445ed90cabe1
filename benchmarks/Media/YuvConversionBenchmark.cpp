// The H.264 writer's conversion of one 1080p RGB32 picture to BT.709 limited-range 4:2:0 planes:
// milliseconds per picture of our one-pass conversion with AVX2 (where the processor has it) and
// without, and of the scaler's bicubic conversion it replaced, on one thread. "Cold" reads a picture
// that is no longer cached, as the writer's conversion threads do: twice the last-level cache (32 MB
// here) is read between conversions, outside the timing.
#include <benchmark/benchmark.h>

extern "C" {
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <vector>

#include "Imaging/BenchmarkFrames.h"
#include "Platform/Media/Rgb32ToYuv420.h"

namespace Kinemora::Benchmarks {
namespace {

struct Conversion {
    std::vector<std::uint32_t> picture = makeFrame(kFrameWidth, kFrameHeight);
    // Rows on 64-byte strides, as the writer's frames have.
    int lumaStride = (kFrameWidth + 63) / 64 * 64;
    int chromaStride = (kFrameWidth / 2 + 63) / 64 * 64;
    std::vector<std::uint8_t> y = std::vector<std::uint8_t>(std::size_t(lumaStride) * kFrameHeight);
    std::vector<std::uint8_t> u = std::vector<std::uint8_t>(std::size_t(chromaStride) * kFrameHeight / 2);
    std::vector<std::uint8_t> v = std::vector<std::uint8_t>(u.size());

    const std::uint8_t* pixels() const { return reinterpret_cast<const std::uint8_t*>(picture.data()); }
    void finish(benchmark::State& state)
    {
        benchmark::DoNotOptimize(y.data());
        benchmark::DoNotOptimize(u.data());
        benchmark::DoNotOptimize(v.data());
        state.SetItemsProcessed(state.iterations());
    }
};

// Reads more memory than the caches hold, so that the picture and its planes come from memory again.
class CacheFlush {
public:
    void operator()()
    {
        std::uint64_t sum = 0;
        for (std::size_t at = 0; at < m_bytes.size(); at += 64)
            sum += m_bytes[at];
        benchmark::DoNotOptimize(sum);
    }

private:
    std::vector<std::uint8_t> m_bytes = std::vector<std::uint8_t>(std::size_t(64) << 20, 1);
};

void ownConversion(benchmark::State& state, bool useProcessorExtensions, bool cold)
{
    Conversion conversion;
    CacheFlush flush;
    Platform::Rgb32ToYuv420 converter(useProcessorExtensions);
    const Platform::Yuv420Planes planes{conversion.y.data(),   conversion.u.data(),     conversion.v.data(),
                                        conversion.lumaStride, conversion.chromaStride, conversion.chromaStride};
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            flush();
            state.ResumeTiming();
        }
        converter.convert(conversion.pixels(), kFrameWidth * 4, kFrameWidth, kFrameHeight, planes);
        benchmark::ClobberMemory();
    }
    conversion.finish(state);
}

void scalerConversion(benchmark::State& state)
{
    Conversion conversion;
    SwsContext* scaler = sws_getContext(kFrameWidth, kFrameHeight, AV_PIX_FMT_RGB32, kFrameWidth, kFrameHeight,
                                        AV_PIX_FMT_YUV420P, SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    if (!scaler) {
        state.SkipWithError("no scaler for these formats");
        return;
    }
    const int* coefficients = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(scaler, coefficients, 1, coefficients, 0, 0, 1 << 16, 1 << 16);
    const std::uint8_t* source[4] = {conversion.pixels(), nullptr, nullptr, nullptr};
    const int sourceStrides[4] = {kFrameWidth * 4, 0, 0, 0};
    std::uint8_t* target[4] = {conversion.y.data(), conversion.u.data(), conversion.v.data(), nullptr};
    const int targetStrides[4] = {conversion.lumaStride, conversion.chromaStride, conversion.chromaStride, 0};
    for (auto _ : state) {
        sws_scale(scaler, source, sourceStrides, 0, kFrameHeight, target, targetStrides);
        benchmark::ClobberMemory();
    }
    sws_freeContext(scaler);
    conversion.finish(state);
}

BENCHMARK_CAPTURE(ownConversion, Avx2, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ownConversion, Avx2Cold, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ownConversion, Plain, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK(scalerConversion)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Kinemora::Benchmarks
