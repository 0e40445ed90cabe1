// A selection over one photo track of 100, 1000 and 5000 key frames (photos of ten key frames each):
// selecting all key frames from one, taking the snapshot and restoring it; and moving a single selected
// key frame forward along the track. Each run checks the selection it left.
#include <benchmark/benchmark.h>

#include <QString>

#include <memory>
#include <vector>

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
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
// The sizes passed to documentOf need to be multiples of this, because it builds whole photos only
// and the benchmarks then address key frames up to the size they asked for.
constexpr unsigned int KeyFramesPerPhoto = 10;

// The entry is given its size directly, 1600 x 900, which has the same 16:9 shape as AspectRatio,
// so the key frames' rectangle of AspectRatio by 1 matches the whole picture.
std::shared_ptr<NewClip> photo(unsigned int number)
{
    auto entry = std::make_shared<ImageSetEntry>();
    const QString path = QStringLiteral("/photos/%1.jpg").arg(number);
    entry->initialize(
        std::make_shared<MediaReference>(Orbel::Foundation::URL::fromLocalFile(path.toStdWString().c_str()),
                                         MediaReference::MEDIA_ROLE_IMAGE),
        ImageSetEntry::ROTATE_0, Orbel::Foundation::Data(), Orbel::geometry::Size(1600, 900));
    std::vector<std::shared_ptr<KeyFrame>> keyFrames;
    // Every key frame gets the same values but is an object of its own, so the benchmarks' pointer
    // comparisons can tell one position in the track from another.
    for (unsigned int index = 0; index < KeyFramesPerPhoto; ++index)
        keyFrames.push_back(std::make_shared<KeyFrame>(true, MediaTime(1), MediaTime(1), false, 0.2f, false, 0.8f,
                                                       Orbel::geometry::Rectangle(0, 0, AspectRatio, 1), true,
                                                       Orbel::geometry::Point(), Orbel::geometry::Point(), true, 0.0f));
    return NewMotionPath::newMotionPath(keyFrames, entry, AspectRatio);
}

// A document whose one photo track holds `keyFrames` key frames in one layout group.
std::shared_ptr<DocumentModel> documentOf(unsigned int keyFrames)
{
    auto model = std::make_shared<DocumentModel>(nullptr);
    const auto photoTrack = PhotoDocumentTrack::createPhotoTrack(AspectRatio);
    const auto trackClip = std::dynamic_pointer_cast<NewConnectedClip>(photoTrack->clipContainer());
    const auto group = std::make_shared<NewConnectedClip>(AspectRatio);
    group->setClipType(1);
    // Integer division: 1000 key frames give 100 photos, while 105 would give 10 photos and only
    // 100 key frames, and the checks against the requested number would fail.
    const unsigned int photos = keyFrames / KeyFramesPerPhoto;
    for (unsigned int number = 0; number < photos; ++number) {
        const auto inner = std::make_shared<ClipConnector>();
        // A transition belongs to the connector of the photo before it, so the last one gets none:
        // with 10 photos, numbers 0 to 8 carry a transition and number 9 a null.
        inner->initialize(photo(number), number + 1 < photos ? std::make_shared<Transition>(MediaTime(1)) : nullptr);
        // Inserting at the current count appends, which keeps the photos in the order of their
        // numbers.
        group->insertClipConnector(inner, group->clipCount());
    }
    // The track itself receives a single clip, the group, and the photos are nested one level
    // below it.
    const auto outer = std::make_shared<ClipConnector>();
    outer->initialize(group, nullptr);
    trackClip->insertClipConnector(outer, 0);
    model->insertTrack(trackClip, Orbel::geometry::Rectangle(0, 0, 1, 1), 0, nullptr);
    return model;
}

// Times the whole round trip as one figure: select all, describe, clear and restore.
void selectAllSnapshotRestore(benchmark::State& state)
{
    const auto keyFrames = static_cast<unsigned int>(state.range(0));
    const auto model = documentOf(keyFrames);
    const auto track = model->firstPhotoTrack();
    const auto selection = std::make_shared<Selection>(model);
    for (auto _ : state) {
        // Starts from the middle, index 50 of 100, so that the check on firstKeyFrame below can
        // tell this starting key frame from the first one in the track. The snapshot has to bring
        // it back along with the set.
        selection->setSingleSelectedKeyFrame(track->keyFrameAtAbsoluteIndex(keyFrames / 2));
        selection->selectAll();
        const auto snapshot = selection->selectionDescription();
        // Without clearing first, the check would pass even if the restore did nothing, since
        // everything would still be selected.
        selection->removeAllSelections();
        selection->beginChanges();
        selection->copyFromSelectionDescription(snapshot);
        selection->endChanges();
        // The check looks up a key frame and reads the whole selection, so it stays outside the
        // measured time.
        state.PauseTiming();
        if (selection->selectedKeyFrames().size() != keyFrames
            || selection->firstKeyFrame() != track->keyFrameAtAbsoluteIndex(keyFrames / 2))
            state.SkipWithError("the restored selection is not every key frame");
        state.ResumeTiming();
    }
    state.counters["key_frames"] = keyFrames;
}

void moveForward(benchmark::State& state)
{
    const auto keyFrames = static_cast<unsigned int>(state.range(0));
    const auto model = documentOf(keyFrames);
    const auto track = model->firstPhotoTrack();
    // Both ends are looked up once, before the loop, so that the timed part compares pointers
    // only.
    const auto first = track->keyFrameAtAbsoluteIndex(0);
    const auto last = track->keyFrameAtAbsoluteIndex(keyFrames - 1);
    const auto selection = std::make_shared<Selection>(model);
    selection->setSingleSelectedKeyFrame(first);
    unsigned int moves = 0;
    for (auto _ : state) {
        // Along the whole track, then from the start again.
        if (selection->singleSelectedKeyFrame() == last)
            selection->setSingleSelectedKeyFrame(first);
        // One step per iteration, so the time reported is that of a single move, plus the
        // comparison above and, once per pass, the jump back to the start.
        selection->moveForward();
        ++moves;
    }
    // Until the first wrap the index equals the number of moves: 3 moves end at index 3, and with
    // 100 key frames 99 moves end at 99. The 100th iteration restarts from the first and ends at
    // 1, so from there on only the presence of a single selection is checked.
    if (!selection->singleSelectedKeyFrame()
        || (moves < keyFrames && selection->singleSelectedKeyFrame() != track->keyFrameAtAbsoluteIndex(moves)))
        state.SkipWithError("the move did not reach the next key frame");
    state.counters["key_frames"] = keyFrames;
}

BENCHMARK(selectAllSnapshotRestore)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(moveForward)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Kinemora::Benchmarks
