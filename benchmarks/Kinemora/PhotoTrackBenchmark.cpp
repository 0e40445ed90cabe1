// A photo track of 100, 500 and 2000 photos (groups of five, 1 s transitions): the questions a timeline
// paint asks (the sequence as a list, the layouts, the number of every key frame) and the edits that flatten
// the track once per clip (an insert at the front, reversing the order). Each run checks the track it left.
#include <benchmark/benchmark.h>

#include <QString>

#include <memory>
#include <numeric>
#include <vector>

#include <boost/make_shared.hpp>

#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/URL.h"

namespace Kinemora::Benchmarks {
namespace {

using namespace Orbel::MotionFramework;

constexpr float AspectRatio = 16.0f / 9.0f;
constexpr unsigned int GroupSize = 5;

std::shared_ptr<KeyFrame> endpoint(float hold, float motion)
{
    return std::make_shared<KeyFrame>(true, MediaTime(hold), MediaTime(motion), false, 0.2f, false, 0.8f,
                                      Orbel::geometry::Rectangle(0, 0, AspectRatio, 1), true, Orbel::geometry::Point(),
                                      Orbel::geometry::Point(), true, 0.0f);
}

// A photo of 4 s (hold 1, travel 2, hold 1) over a file that need not exist.
std::shared_ptr<NewClip> photo(unsigned int number)
{
    auto entry = std::make_shared<ImageSetEntry>();
    const QString path = QStringLiteral("/photos/%1.jpg").arg(number);
    entry->initialize(
        std::make_shared<MediaReference>(Orbel::Foundation::URL::fromLocalFile(path.toStdWString().c_str()),
                                         MediaReference::MEDIA_ROLE_IMAGE),
        ImageSetEntry::ROTATE_0, Orbel::Foundation::Data(), Orbel::geometry::Size(1600, 900));
    return NewMotionPath::newMotionPath({endpoint(1, 2), endpoint(1, 0)}, entry, AspectRatio);
}

boost::shared_ptr<PhotoDocumentTrack> trackOf(unsigned int photos)
{
    const auto photoTrack = PhotoDocumentTrack::createPhotoTrack(AspectRatio);
    const auto trackClip = std::dynamic_pointer_cast<NewConnectedClip>(photoTrack->clipContainer());
    for (unsigned int first = 0; first < photos; first += GroupSize) {
        const auto group = std::make_shared<NewConnectedClip>(AspectRatio);
        group->setClipType(1);
        const unsigned int end = std::min(photos, first + GroupSize);
        for (unsigned int number = first; number < end; ++number) {
            const auto inner = std::make_shared<ClipConnector>();
            inner->initialize(photo(number), number + 1 < end ? std::make_shared<Transition>(MediaTime(1)) : nullptr);
            group->insertClipConnector(inner, group->clipCount());
        }
        const auto outer = std::make_shared<ClipConnector>();
        outer->initialize(group, end < photos ? std::make_shared<Transition>(MediaTime(1)) : nullptr);
        trackClip->insertClipConnector(outer, trackClip->clipCount());
    }
    photoTrack->validate();
    return photoTrack;
}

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
        if (all.size() != (photos + GroupSize - 1) / GroupSize)
            state.SkipWithError("a layout is missing");
    }
}

void absoluteIndexOfEveryKeyFrame(benchmark::State& state)
{
    const auto photos = static_cast<unsigned int>(state.range(0));
    const auto track = trackOf(photos);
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
        const auto track = trackOf(photos);
        const auto inserted = photo(photos);
        const auto first = track->firstSequenceClip();
        state.ResumeTiming();
        track->insertSequenceClip(inserted, std::make_shared<Transition>(MediaTime(1)), first, false);
        state.PauseTiming();
        checkCount(state, *track, photos + 1);
        state.ResumeTiming();
    }
}

void reorderReversal(benchmark::State& state)
{
    const auto photos = static_cast<unsigned int>(state.range(0));
    std::vector<unsigned int> reversed(photos);
    std::iota(reversed.rbegin(), reversed.rend(), 0u);
    for (auto _ : state) {
        state.PauseTiming();
        const auto track = trackOf(photos);
        state.ResumeTiming();
        track->reorderByIndex(reversed);
        state.PauseTiming();
        checkCount(state, *track, photos);
        if (track->layoutCount() != (photos + GroupSize - 1) / GroupSize)
            state.SkipWithError("the groups changed");
        state.ResumeTiming();
    }
}

BENCHMARK(sequenceClipSeries)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(layouts)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(absoluteIndexOfEveryKeyFrame)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(insertAtFront)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(reorderReversal)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace Kinemora::Benchmarks
