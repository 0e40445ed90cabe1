// One move of a clip drag across tracks in a document window: ten selected sounds of the upper of two
// audio tracks, each holding 100 or 1000 sounds, dragged onto the lower track and 2 s later, as the
// timeline's clip drag does it (the return to the press state, the move, the window's refresh). The
// pointer goes back and forth between the two tracks, so every move is a full one. Each run checks the
// clips landed.
#include <benchmark/benchmark.h>

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/AudioClipTrackView.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "MotionFramework/Audio/PlaceholderAudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"

#include <QPointF>

namespace Kinemora::Benchmarks {
namespace {

using namespace Orbel::MotionFramework;

struct CrossTrackFixture {
    explicit CrossTrackFixture(int clipsPerTrack)
        : document(std::make_shared<DocumentModel>(nullptr))
    {
        upper = document->addAudioTrack();
        lower = document->addAudioTrack();
        for (const auto& track : {upper, lower})
            for (int n = 0; n < clipsPerTrack; ++n) {
                const auto clip = std::make_shared<NewPlaceholderAudioClip>(MediaTime(2));
                track->compositedClip()->addClip(clip, Orbel::geometry::Rectangle(0, 0, 0, 0), MediaTime(3.0f * n));
                if (track == upper && n >= clipsPerTrack / 2 && n < clipsPerTrack / 2 + 10)
                    dragged.push_back(clip);
            }
        window = new DocumentWindow(document);
        window->resize(1320, 800);
        window->tracksChanged();
        window->documentModelChanged();
        timeline = window->timelineView();
        timeline->setScale(10);
        auto& selection = *window->selection();
        selection.setSingleSelectedAudioClip(dragged.front());
        for (const auto& clip : dragged)
            selection.adjustSelectionUsingAudioClip(clip, true, false);
        document->removeAllUndoItems();
    }
    ~CrossTrackFixture() { delete window; }

    QPointF pointOn(const boost::shared_ptr<AudioDocumentTrack>& track, float seconds) const
    {
        for (const auto& view : timeline->trackViews())
            if (view->track() == boost::shared_ptr<DocumentTrack>(track)) {
                const auto& frame = view->frame();
                return QPointF(timeline->mapTimeToX(MediaTime(seconds)), frame.origin.y() + frame.size.height / 2);
            }
        return QPointF();
    }

    std::shared_ptr<DocumentModel> document;
    boost::shared_ptr<AudioDocumentTrack> upper;
    boost::shared_ptr<AudioDocumentTrack> lower;
    std::vector<std::shared_ptr<NewAudioClip>> dragged;
    DocumentWindow* window = nullptr;
    TimelineView* timeline = nullptr;
};

void crossTrackMove(benchmark::State& state)
{
    CrossTrackFixture fixture(int(state.range(0)));
    const auto& first = fixture.dragged.front();
    const float start = fixture.upper->compositedClip()->startTimeForClip(first).seconds();
    const QPointF press = fixture.pointOn(fixture.upper, start + 1);
    const QPointF across = fixture.pointOn(fixture.lower, start + 3);
    const QPointF back = fixture.pointOn(fixture.upper, start + 3);
    fixture.timeline->mousePressEvent(press, 0);
    bool down = false;
    for (auto _ : state) {
        down = !down;
        fixture.timeline->mouseMoveEvent(down ? across : back, 0);
        if ((first->clipContainer() == fixture.lower->compositedClip()) != down)
            state.SkipWithError("the clips did not land");
    }
    fixture.timeline->mouseReleaseEvent(back, 0);
}

BENCHMARK(crossTrackMove)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Kinemora::Benchmarks
