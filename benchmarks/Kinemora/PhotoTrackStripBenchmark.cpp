// The photo track's strip drawn again into its cache (as after every document, selection or zoom
// change) in the 1280-pixel view of a document window: 500 photos with thumbnails at three zoom levels
// (the whole movie in view, 20 and 600 pixels per second), and 1000 photos with all 1000 paths selected
// at 20 pixels per second. Each run checks the strip was drawn.
#include <benchmark/benchmark.h>

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "PhotoTrackBuilder.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <vector>

namespace Kinemora::Benchmarks {
namespace {

using namespace Orbel::MotionFramework;

constexpr int ViewWidth = 1280;

// The JPEG bytes of a small thumbnail, given to every photo, so no photo file is read.
Orbel::Foundation::Data thumbnailBytes()
{
    QImage image(128, 72, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    return Orbel::Foundation::makeData(bytes);
}

struct StripFixture {
    explicit StripFixture(unsigned int photos)
        : document(std::make_shared<DocumentModel>(nullptr))
    {
        const auto track = trackOf(photos);
        const auto bytes = thumbnailBytes();
        for (const auto& clip : track->sequenceClips())
            if (const auto entry = std::dynamic_pointer_cast<NewMotionPath>(clip)->imageSetEntryX())
                entry->setThumbnailData(bytes);
        document->insertTrack(track->clipContainer(), Orbel::geometry::Rectangle(0, 0, 1, 1), 0, nullptr);
        window = new DocumentWindow(document);
        window->resize(ViewWidth + 40, 800);
        window->tracksChanged();
        window->documentModelChanged();
        view = window->timelineView()->photoTrackView();
    }
    ~StripFixture() { delete window; }

    // One rebuild of the cache and its copy, as the timeline paints.
    bool paint(QImage& canvas)
    {
        QPainter painter(&canvas);
        painter.translate(0, canvas.height());
        painter.scale(1, -1);
        view->documentChanged();
        view->drawContent(painter, Orbel::geometry::Rectangle(0, 0, float(ViewWidth), float(canvas.height())));
        return !view->cachedImage().isNull();
    }

    std::shared_ptr<DocumentModel> document;
    DocumentWindow* window = nullptr;
    std::shared_ptr<PhotoTrackView> view;
};

void photoStripRebuild(benchmark::State& state)
{
    StripFixture fixture(500);
    TimelineView* timeline = fixture.window->timelineView();
    // The whole movie (500 photos of 3 s each after their 1 s transitions) in the view, then closer.
    const float scales[] = {float(ViewWidth) / timeline->totalDuration().seconds(), 20.0f, 600.0f};
    const float scale = scales[state.range(0)];
    timeline->setScale(scale);
    state.SetLabel(std::to_string(scale) + " px/s");
    QImage canvas(ViewWidth, std::max(timeline->height(), 100), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        if (!fixture.paint(canvas))
            state.SkipWithError("nothing drawn");
}

void photoStripPaintAllSelected(benchmark::State& state)
{
    StripFixture fixture(1000);
    TimelineView* timeline = fixture.window->timelineView();
    timeline->setScale(20);
    const auto segments = fixture.document->firstPhotoTrack()->segments();
    fixture.window->selection()->setSelectedSegments(
        std::vector<std::shared_ptr<Segment>>(segments.begin(), segments.end()));
    if (fixture.window->selection()->selectedSegments().size() != 1000)
        state.SkipWithError("not all 1000 paths are selected");
    QImage canvas(ViewWidth, std::max(timeline->height(), 100), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        if (!fixture.paint(canvas))
            state.SkipWithError("nothing drawn");
}

BENCHMARK(photoStripRebuild)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(photoStripPaintAllSelected)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Kinemora::Benchmarks
