// The preview's paint on the X display with OpenGL: a document of ten generated photos, the preview
// view at 640 x 480, 1280 x 720 and 1920 x 1080, one paint of the OpenGL child per frame while the play
// time walks the movie at 4 frames a second (a first pass outside the time loads the photos). Each case
// reports the median and 95th percentile of the frame times in ms, and of the processor time the
// whole process (the software rasterizer's threads too) spends on each frame. It needs the xcb platform (software
// OpenGL is fine): scripts/bench-preview.sh starts an Xvfb and runs it; elsewhere it is skipped.
#include "Kinemora/PreviewTiming.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preview/PreviewGLWidget.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Playback/Player.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/URL.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using Kinemora::Benchmarks::percentile;
using Kinemora::Benchmarks::processCpuMilliseconds;
using Orbel::MotionFramework::MediaTime;

constexpr int kPhotos = 10;
constexpr float kStep = 0.25f;

// Ten photos of 2048 x 1536 with gradients, written once.
const QTemporaryDir& photoFolder()
{
    static QTemporaryDir folder;
    static bool written = false;
    if (!written) {
        for (int n = 0; n < kPhotos; ++n) {
            QImage image(2048, 1536, QImage::Format_RGB32);
            QPainter painter(&image);
            QLinearGradient gradient(0, 0, 2048, 1536);
            gradient.setColorAt(0, QColor::fromHsv(n * 36, 220, 230));
            gradient.setColorAt(1, QColor::fromHsv((n * 36 + 150) % 360, 160, 120));
            painter.fillRect(image.rect(), gradient);
            painter.fillRect(QRect(300 + n * 100, 200, 500, 400), QColor(20, 20, 30));
            painter.end();
            image.save(folder.filePath(QStringLiteral("photo%1.jpg").arg(n)), "JPG", 90);
        }
        written = true;
    }
    return folder;
}

std::shared_ptr<DocumentModel> tenPhotoDocument()
{
    const auto model = std::make_shared<DocumentModel>(nullptr);
    const auto track = model->addPhotoTrack();
    for (int n = 0; n < kPhotos; ++n) {
        const QString path = photoFolder().filePath(QStringLiteral("photo%1.jpg").arg(n));
        model->receiveImage(nullptr, Orbel::Foundation::URL::fromLocalFile(path.toStdWString().c_str()), track, nullptr,
                            true);
    }
    return model;
}

void BM_PreviewPaint(benchmark::State& state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs the X platform: scripts/bench-preview.sh");
        return;
    }
    const auto document = tenPhotoDocument();
    const auto player =
        std::make_shared<Orbel::MotionFramework::Player>(document->motionModel(), Orbel::Graphics::Color::gray(0.9f));
    PreviewView view(nullptr, Orbel::Graphics::Color::gray(0.9f));
    view.resize(int(state.range(0)), int(state.range(1)));
    view.setPlayer(player);
    view.show();
    QApplication::processEvents();

    const float length = player->duration().seconds();
    std::vector<float> times;
    for (float t = 0; t < length; t += kStep)
        times.push_back(t);
    const auto paintAt = [&](float t) {
        player->setPlayTime(MediaTime(t));
        view.glWidget()->repaint();
        view.glWidget()->makeCurrent();
        QOpenGLContext::currentContext()->functions()->glFinish();
    };
    // Loads every photo.
    for (const float t : times)
        paintAt(t);

    std::vector<double> frames;
    std::vector<double> cpuFrames;
    std::size_t next = 0;
    for (auto _ : state) {
        const double cpuStart = processCpuMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        paintAt(times[next]);
        const auto end = std::chrono::steady_clock::now();
        cpuFrames.push_back(processCpuMilliseconds() - cpuStart);
        const double ms = std::chrono::duration<double, std::milli>(end - start).count();
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
        next = (next + 1) % times.size();
    }
    state.counters["median_ms"] = percentile(frames, 0.5);
    state.counters["p95_ms"] = percentile(frames, 0.95);
    state.counters["cpu_median_ms"] = percentile(cpuFrames, 0.5);
    state.counters["cpu_p95_ms"] = percentile(cpuFrames, 0.95);
    state.counters["frames"] = double(frames.size());
    player->stopPlayingOnlyPaused(false);
}

BENCHMARK(BM_PreviewPaint)
    ->Args({640, 480})
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
