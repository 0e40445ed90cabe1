// A photo track of 100, 500 and 2000 photos (groups of five, 1 s transitions): the questions a timeline
// paint asks (the sequence as a list, the layouts, the number of every key frame) and the edits that flatten
// the track once per clip (an insert at the front, reversing the order). Each run checks the track it left.
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "Kinemora/Tracks/PhotoLayout.h"
#include "PhotoTrackBuilder.h"

namespace Kinemora::Benchmarks {
namespace {

using namespace Orbel::MotionFramework;

void checkCount(benchmark::State& state, const PhotoDocumentTrack& track, unsigned int expected)
{
    if (track.sequenceClipCount() != expected)
        state.SkipWithError("the track does not hold the clips it should");
}

void sequenceClipSeries(benchmark::State& state)
{
    const auto photos = static_cast<unsigned int>(state.range(0));
    const auto track = trackOf(photos);
    for (auto _ : state) {
        const auto series = track->sequenceClipSeries();
        benchmark::DoNotOptimize(series.size());
        // Photos last 4 s and overlap by a 1 s transition, within a group and between groups
        // alike, so one starts every 3 s: the last of 100 starts at 297 s. These whole numbers are
        // exact in a float, which lets the check compare for equality. The photo count must not be
        // zero.
        if (series.size() != photos || series.back().startTime.seconds() != 3 * static_cast<float>(photos - 1))
            state.SkipWithError("the series is not the track");
    }
}

void layouts(benchmark::State& state)
{
    const auto photos = static_cast<unsigned int>(state.range(0));
    const auto track = trackOf(photos);
    for (auto _ : state) {
        const auto all = track->layouts();
        benchmark::DoNotOptimize(all.size());
        // Division rounded up, as a last group that is not full is still a layout: 100 photos give
        // 20, and 101 would give 21.
        if (all.size() != (photos + GroupSize - 1) / GroupSize)
            state.SkipWithError("a layout is missing");
    }
}

void absoluteIndexOfEveryKeyFrame(benchmark::State& state)
{
    const auto photos = static_cast<unsigned int>(state.range(0));
    const auto track = trackOf(photos);
    // Gathered once outside the timed loop, so that only the lookups are measured.
    std::vector<std::shared_ptr<KeyFrame>> keyFrames;
    for (const auto& clip : track->sequenceClips())
        for (const auto& keyFrame : std::dynamic_pointer_cast<NewMotionPath>(clip)->keyFrames())
            keyFrames.push_back(keyFrame);
    for (auto _ : state) {
        unsigned int sum = 0;
        for (const auto& keyFrame : keyFrames)
            sum += track->absoluteIndexOfKeyFrame(keyFrame);
        benchmark::DoNotOptimize(sum);
        const auto count = static_cast<unsigned int>(keyFrames.size());
        // Numbers run from 0 without gaps, so they must add up to count * (count - 1) / 2. With
        // two key frames a photo, 100 photos have 200 of them and the sum is 19900. For 2000
        // photos the product is near 16 million, well within an unsigned int.
        if (sum != count * (count - 1) / 2)
            state.SkipWithError("a key frame has the wrong number");
    }
    state.counters["key_frames"] = static_cast<double>(keyFrames.size());
}

void insertAtFront(benchmark::State& state)
{
    const auto photos = static_cast<unsigned int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // The insert changes the track, so each round needs a new one; otherwise later rounds
        // would work on a longer track.
        const auto track = trackOf(photos);
        // The track's photos are numbered from 0 to photos - 1, so this number is the first one
        // free.
        const auto inserted = photo(photos);
        const auto first = track->firstSequenceClip();
        state.ResumeTiming();
        track->insertSequenceClip(inserted, std::make_shared<Transition>(MediaTime(1)), first, false);
        state.PauseTiming();
        checkCount(state, *track, photos + 1);
        // The timer has to run again before the round ends, since the next round opens by pausing
        // it.
        state.ResumeTiming();
    }
}

void reorderReversal(benchmark::State& state)
{
    const auto photos = static_cast<unsigned int>(state.range(0));
    std::vector<unsigned int> reversed(photos);
    // Counting up through reverse iterators fills the vector from its end: five photos give 4, 3,
    // 2, 1, 0.
    std::iota(reversed.rbegin(), reversed.rend(), 0u);
    for (auto _ : state) {
        state.PauseTiming();
        const auto track = trackOf(photos);
        state.ResumeTiming();
        track->reorderByIndex(reversed);
        state.PauseTiming();
        checkCount(state, *track, photos);
        // Reordering must move photos between the groups and leave the number of groups as it was.
        if (track->layoutCount() != (photos + GroupSize - 1) / GroupSize)
            state.SkipWithError("the groups changed");
        state.ResumeTiming();
    }
}

BENCHMARK(sequenceClipSeries)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(layouts)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(absoluteIndexOfEveryKeyFrame)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(insertAtFront)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
// Fixed at one round per size, where the other benchmarks let the library choose how many rounds
// to run.
BENCHMARK(reorderReversal)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace Kinemora::Benchmarks
