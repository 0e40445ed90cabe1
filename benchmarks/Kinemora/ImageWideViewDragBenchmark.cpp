// The wide photo editor's paint while a key frame is dragged: a 6000 x 4000 photo with two key frames
// in a 1280 x 800 editor of a document window, the selected frame moved by one step and the editor
// painted once per move, 100 moves per run (a first paint outside the time loads the photo). Each run
// reports the median and 95th percentile of the paint times in ms. It runs on any platform (offscreen by
// default).
#include "Imaging/Loading/ImageProxy.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Editors/ImageWideView.h"
#include "Kinemora/Selection/Selection.h"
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
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kMoves = 100;

QString writeLargePhoto(const QTemporaryDir& folder)
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 6000, 4000);
    gradient.setColorAt(0, QColor(200, 120, 40));
    gradient.setColorAt(1, QColor(30, 90, 160));
    painter.fillRect(image.rect(), gradient);
    painter.fillRect(QRect(1500, 1000, 2000, 1500), QColor(20, 20, 30));
    painter.end();
    const QString path = folder.filePath(QStringLiteral("large.jpg"));
    image.save(path, "JPG", 90);
    return path;
}

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * double(values.size() - 1) + 0.5);
    return values[index];
}

void BM_ImageWideViewDragPaint(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString file = writeLargePhoto(folder);
    const auto model = std::make_shared<DocumentModel>(nullptr);
    model->receiveImage(nullptr, Orbel::Foundation::URL::fromLocalFile(file.toStdWString().c_str()),
                        model->addPhotoTrack(), nullptr, true);
    auto* window = new DocumentWindow(model);
    ImageWideView view(window);
    view.setSelection(window->selection());
    view.resize(1280, 800);
    const auto path = std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(
        model->firstPhotoTrack()->sequenceClipAtIndex(0));
    const auto keyFrame = path->firstKeyFrame();
    window->selection()->setSingleSelectedKeyFrame(keyFrame);
    if (!view.imageGraphic()) {
        state.SkipWithError("the editor shows no photo");
        return;
    }
    // Showing the photo starts its loading, which may end at once; a report of the end comes through the
    // main-thread queue, which an application's idle step runs. The paint after the wait is the first of
    // the loaded photo.
    const auto proxy = path->imageSetEntryX()->imageProxy();
    QImage canvas(view.size(), QImage::Format_ARGB32_Premultiplied);
    view.render(&canvas);
    QElapsedTimer waited;
    waited.start();
    while (!(proxy && proxy->isMediaLoaded()) && waited.elapsed() < 60000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        Orbel::Foundation::ExecuteMainThreadFunctions();
    }
    Orbel::Foundation::ExecuteMainThreadFunctions();
    const bool loaded = proxy && proxy->isMediaLoaded();
    view.render(&canvas);

    const auto start = keyFrame->frameRectangle();
    std::vector<double> paints;
    for (auto _ : state) {
        for (int move = 0; move < kMoves; ++move) {
            // Between two mouse moves the program's event loop runs its idle step, which hands results of
            // the workers (the photo's scaled pictures among them) to the main thread.
            QApplication::processEvents();
            Orbel::Foundation::ExecuteMainThreadFunctions();
            // The drag's model change, then the paint it asks for.
            keyFrame->setFrameRectangle(Orbel::geometry::Rectangle(start.origin.x() + float(move * 10),
                                                                   start.origin.y() + float(move * 5), start.size.width,
                                                                   start.size.height));
            const auto begin = std::chrono::steady_clock::now();
            view.render(&canvas);
            const auto end = std::chrono::steady_clock::now();
            paints.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
        }
    }
    state.counters["median_ms"] = percentile(paints, 0.5);
    state.counters["p95_ms"] = percentile(paints, 0.95);
    state.counters["paints"] = double(paints.size());
    state.counters["photo_loaded"] = loaded ? 1 : 0;
    delete window;
}

BENCHMARK(BM_ImageWideViewDragPaint)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
