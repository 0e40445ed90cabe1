// One move of a live timeline drag on documents of 50, 500 and 2000 photos (plus an object track of ten
// titles with a marker each): the return to the state of the press (the tracks' layers and the whole
// movie's timing) and the move's change for the whole distance (a photo in the middle holds longer),
// with the document observed and undo off as during a drag. Each run checks the change landed.
#include <benchmark/benchmark.h>

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Timeline/Drags/TimelineSnapshot.h"
#include "Kinemora/Timeline/Drags/UndoPause.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/AttributedStringAttributes.h"
#include "PhotoTrackBuilder.h"

namespace Kinemora::Benchmarks {
namespace {

using namespace Orbel::MotionFramework;

std::shared_ptr<DocumentModel> documentOf(unsigned int photos)
{
    auto document = std::make_shared<DocumentModel>(nullptr);
    document->insertTrack(trackOf(photos)->clipContainer(), Orbel::geometry::Rectangle(0, 0, 1, 1), 0, nullptr);
    const auto titles = document->addObjectTrack()->compositedClip();
    for (int n = 0; n < 10; ++n) {
        const auto title = std::make_shared<NewTitleClip>(
            Orbel::Graphics::AttributedString(Orbel::Foundation::String(L"title"),
                                              Orbel::Graphics::AttributedStringAttributes()),
            Orbel::geometry::Point(0.5f, 0.5f), MediaTime(2), MediaTime(0), MediaTime(0));
        titles->addClip(title, Orbel::geometry::Rectangle(0, 0, 1, 1), MediaTime(float(3 * n)));
        title->insertObjectAtIndex(std::make_shared<NewMarker>(MediaTime(1)), 0, NewClip::MarkersKey);
    }
    document->beginObserving();
    return document;
}

void liveDragMove(benchmark::State& state)
{
    const auto photos = static_cast<unsigned int>(state.range(0));
    const auto document = documentOf(photos);
    const auto track = document->firstPhotoTrack();
    const auto middle = std::dynamic_pointer_cast<NewMotionPath>(track->sequenceClipAtIndex(photos / 2));
    const auto keyFrame = middle->keyFrames().front();

    const TimelineSnapshot press(document, TimelineSnapshot::coveredTracks(*document));
    UndoPause pause(document);
    float hold = 1;
    for (auto _ : state) {
        hold = hold == 1 ? 2.5f : 1;
        press.restore();
        track->setHoldDurationForMotionPath(middle, keyFrame, hold);
        if (keyFrame->holdDuration().seconds() != hold)
            state.SkipWithError("the move did not land");
    }
    pause.resume();
    document->endObserving();
}

BENCHMARK(liveDragMove)->Arg(50)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Kinemora::Benchmarks
