// The separable Gaussian blur of a 1920 x 1080 frame, on the caller's thread and one more; time is wall-clock
// per frame.
#include "Imaging/BenchmarkFrames.h"

#include "Imaging/Models/ImageModel_Convolution.h"

#include <map>

namespace {

using namespace Kinemora::Benchmarks;

void SeparableBlur(benchmark::State& state)
{
    const float sigma = static_cast<float>(state.range(0));
    const std::vector<std::uint32_t> source = makeFrame(kFrameWidth, kFrameHeight);
    std::vector<std::uint32_t> destination(source.size());
    // An ARGB32 pixel takes 4 bytes, so rows start 1920 * 4 = 7680 bytes apart, with no padding.
    const int row_bytes = kFrameWidth * 4;
    for (auto _ : state) {
        Orbel::Imaging::blurPixels(reinterpret_cast<const unsigned char*>(source.data()), row_bytes,
                                   reinterpret_cast<unsigned char*>(destination.data()), row_bytes, kFrameWidth,
                                   kFrameHeight, sigma);
        // Makes the compiler assume the destination is read, so the blur's writes must be carried
        // out.
        benchmark::ClobberMemory();
    }
    static const std::map<int64_t, std::uint64_t> expected = {
        {2, 0x570dc97bc079af8aull},
        {8, 0xd717ccbb8989299eull},
        {20, 0x7067abe015de3f60ull},
    };
    // A sigma added to the registration needs an entry in the map, because at() throws for a
    // missing key.
    expectChecksum(state, destination, expected.at(state.range(0)));
    // Each iteration counts as 2.0736 million pixels, which the flag multiplies by the iterations
    // and divides by the time.
    state.counters["Mpx/s"] =
        benchmark::Counter(static_cast<double>(source.size()) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(SeparableBlur)->ArgName("sigma")->Arg(2)->Arg(8)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
