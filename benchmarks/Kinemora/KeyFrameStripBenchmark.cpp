// The key-frame strip's paint: a 6000 x 4000 photo with 20 key frames, one of them selected, in the strip
// of a document window sized to show all 20 cells. A first paint outside the time loads the photo and
// builds the key frames' pictures; each timed run is one warm paint of all 20 cells. It runs on any
// platform (offscreen by default).
#include "Imaging/Loading/ImageProxy.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/InsertionPosition.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/KeyFrames/KeyFrameView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "OrbelFoundation/URL.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRectF>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr unsigned int kStripCells = 20;

QString writeLargeStripPhoto(const QTemporaryDir& folder)
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 6000, 4000);
    gradient.setColorAt(0, QColor(40, 160, 90));
    gradient.setColorAt(1, QColor(160, 40, 120));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    const QString path = folder.filePath(QStringLiteral("strip.jpg"));
    image.save(path, "JPG", 90);
    return path;
}

void BM_KeyFrameStripWarmPaint(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString file = writeLargeStripPhoto(folder);
    const auto model = std::make_shared<DocumentModel>(nullptr);
    model->receiveImage(nullptr, Orbel::Foundation::URL::fromLocalFile(file.toStdWString().c_str()),
                        model->addPhotoTrack(), nullptr, true);
    auto* window = new DocumentWindow(model);
    window->show();
    const auto path = std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(
        model->firstPhotoTrack()->sequenceClipAtIndex(0));
    while (path->keyFrameCount() < kStripCells)
        window->insertKeyFrame(path->firstKeyFrame(), INSERT_AFTER);
    window->selection()->setSingleSelectedKeyFrame(path->firstKeyFrame());
    KeyFrameView* strip = window->keyFrameView();
    strip->resize(int(strip->cellRectAtIndex(kStripCells - 1).right()), KeyFrameView::KEYFRAME_HEIGHT);
    if (strip->cellCount() != kStripCells) {
        state.SkipWithError("the strip does not show 20 cells");
        delete window;
        return;
    }
    QImage canvas(strip->size(), QImage::Format_ARGB32_Premultiplied);
    strip->render(&canvas);
    const auto proxy = path->imageSetEntryX()->imageProxy();
    QElapsedTimer waited;
    waited.start();
    while (!(proxy && proxy->isMediaLoaded()) && waited.elapsed() < 60000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        Orbel::Foundation::ExecuteMainThreadFunctions();
    }
    Orbel::Foundation::ExecuteMainThreadFunctions();
    strip->render(&canvas);
    // The last cell's picture is drawn: its middle is not the strip's background.
    const QRectF last = strip->cellRectAtIndex(kStripCells - 1);
    const QPoint middle(int(last.center().x()), canvas.height() - 1 - int(last.center().y()));
    if (canvas.pixel(middle) == canvas.pixel(0, 0)) {
        state.SkipWithError("the strip shows no picture");
        delete window;
        return;
    }
    for (auto _ : state)
        strip->render(&canvas);
    state.counters["photo_loaded"] = proxy && proxy->isMediaLoaded() ? 1 : 0;
    delete window;
}

BENCHMARK(BM_KeyFrameStripWarmPaint)->Unit(benchmark::kMillisecond);

} // namespace
