// The photo organizer's grid over 500 slides: one pass of scrolling from the top to the bottom, a page at a
// time, each page painted; the first pass of a new grid (every row's picture drawn) and a later one (the
// pictures kept). Blank slides, whose thumbnails need no file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>

#include <boost/make_shared.hpp>

#include "Kinemora/Dialogs/ImageListModel.h"
#include "Kinemora/Dialogs/ImageListView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Color.h"

namespace Kinemora::Benchmarks {
namespace {

using namespace Orbel::MotionFramework;

constexpr float OrganizerAspect = 16.0f / 9.0f;

// Puts all the slides into one group and that group into the track as its single clip, so the grid
// gets one long run of slides. Each slide sits in a connector that also carries the transition to
// the slide after it. A count of 0 still yields a track, with an empty group in it.
boost::shared_ptr<PhotoDocumentTrack> blankSlides(unsigned int count)
{
    const auto photoTrack = PhotoDocumentTrack::createPhotoTrack(OrganizerAspect);
    const auto trackClip = std::dynamic_pointer_cast<NewConnectedClip>(photoTrack->clipContainer());
    const auto group = std::make_shared<NewConnectedClip>(OrganizerAspect);
    group->setClipType(1);
    for (unsigned int number = 0; number < count; ++number) {
        // The float cast keeps the division from rounding to zero: slide 8 gets red 1/7, about
        // 0.14. The reds repeat every seven slides, so neighbours differ in colour.
        const auto source = std::make_shared<BlankImageSource>(
            Orbel::Graphics::Color(float(number % 7) / 7, 0.5f, 0.25f, 1), OrganizerAspect);
        const auto size = source->naturalSize();
        const auto frame = std::make_shared<KeyFrame>(true, MediaTime(2), MediaTime(0), false, 0.2f, false, 0.8f,
                                                      Orbel::geometry::Rectangle(0, 0, size.width, size.height), true,
                                                      Orbel::geometry::Point(), Orbel::geometry::Point(), true, 0.0f);
        const auto inner = std::make_shared<ClipConnector>();
        // The last slide has nothing to lead into and gets no transition: of 500 slides, number
        // 499 is given null.
        inner->initialize(NewMotionPath::newMotionPath({frame}, source, OrganizerAspect),
                          number + 1 < count ? std::make_shared<Transition>(MediaTime(0.5f)) : nullptr);
        group->insertClipConnector(inner, group->clipCount());
    }
    const auto outer = std::make_shared<ClipConnector>();
    outer->initialize(group, nullptr);
    trackClip->insertClipConnector(outer, 0);
    return photoTrack;
}

// Top to bottom, a page at a time, each page painted at once; the pages painted.
int scrollPass(ImageListView& view)
{
    QScrollBar& bar = *view.verticalScrollBar();
    int pages = 0;
    // The loop tests the unclamped value, so the bottom is painted once even when the range is no
    // multiple of the page. With a maximum of 1000 and a page of 300 it paints at 0, 300, 600, 900
    // and 1000, five pages. A maximum of 0 gives one page; the page step must be above zero for
    // the loop to end.
    for (int value = 0;; value += bar.pageStep()) {
        bar.setValue(std::min(value, bar.maximum()));
        // Unlike update(), repaint() paints before it returns, so pages can't be merged into one
        // later paint event.
        view.viewport()->repaint();
        ++pages;
        if (value >= bar.maximum())
            break;
    }
    // Back to the top, so that the next pass starts from the same place.
    bar.setValue(0);
    return pages;
}

void organizerScrollPass(benchmark::State& state, bool freshGrid)
{
    const auto track = blankSlides(static_cast<unsigned int>(state.range(0)));
    // Declared before the view, and so destroyed after it: the view keeps a plain pointer to the
    // model and does not own it.
    auto model = std::make_unique<ImageListModel>();
    model->setPhotoDocumentTrack(track);
    ImageListView view;
    view.setModel(model.get());
    view.resize(536, 330);
    view.show();
    // Lets the pending show and layout events run, so the scroll bar has its range before the
    // first pass.
    QApplication::processEvents();
    // An untimed pass: the later-pass benchmark then measures a grid that has been painted from
    // top to bottom once already.
    scrollPass(view);
    int pages = 0;
    for (auto _ : state) {
        if (freshGrid) {
            state.PauseTiming();
            auto fresh = std::make_unique<ImageListModel>();
            fresh->setPhotoDocumentTrack(track);
            view.setModel(fresh.get());
            // The old model dies here, after the view has been given the new one; the other order
            // would leave the view pointing at a destroyed model.
            model = std::move(fresh);
            QApplication::processEvents();
            state.ResumeTiming();
        }
        pages = scrollPass(view);
    }
    // Holds the page count of the last timed pass; too few pages mean the grid had no real scroll
    // range and the times say nothing.
    if (pages < 10)
        state.SkipWithError("the grid did not scroll");
    state.counters["pages"] = pages;
}

void firstScrollPass(benchmark::State& state)
{
    organizerScrollPass(state, true);
}

void laterScrollPass(benchmark::State& state)
{
    organizerScrollPass(state, false);
}

BENCHMARK(firstScrollPass)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(laterScrollPass)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Kinemora::Benchmarks
