// The preview's paint of a user's document on the X display with OpenGL: the mixed job (Support/MixedJob.h,
// the 1080p one: 3-D and 2-D transitions, titles with in and out effects, a collage, a video clip) in a
// preview of 1920 x 1080, one paint of the OpenGL child per frame while the play time walks the movie in
// steps of the argument's ms (a first pass outside the time loads the photos). Each frame is counted under
// one kind, the first that applies: "3-D transition" (Cube, Page Curl), "title effect" (a title's in or out
// effect), "video", "collage", "2-D transition", "photo". Each kind reports the median and 95th percentile of
// the frame times and of the process's processor time per frame, in ms; over all frames too; and how many of
// its frames were painted again through the stencil framebuffer. A frame is blank when the screen shows one
// flat colour over the preview after its paint (the preview's gray of no picture is counted apart too). The
// job's media are kept in mixed-job beside the program, and so are the screen's pictures of the middles of the
// first 3-D transition, the first title effect and the collage ("preview-3d-transition.png",
// "preview-title-effect.png", "preview-collage.png"). The random draws are the same on every run;
// KINEMORA_PREVIEW_ONLY_KIND paints one kind's frames alone, KINEMORA_KEEP_COLLAGE_FRAMES keeps every collage
// frame's picture in a folder, KINEMORA_KEEP_FRAMES every frame's, KINEMORA_PREVIEW_FRAME_LOG prints each frame's time, kind, ms and processor ms. Needs the xcb platform: scripts/bench-preview.sh starts an Xvfb and runs it.
#include "Kinemora/PreviewTiming.h"
#include "Support/MixedJob.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preview/PreviewGLWidget.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "Kinemora/Tracks/SequenceClipSeriesElement.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/Playback/Player.h"
#include "MotionFramework/Video/VideoClip.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/String.h"
#include "Transitions/Layouts/CollageLayout.h"
#include "Transitions/Layouts/LayoutDrawing.h"
#include "Transitions/Registration/RegisterTransitions.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

namespace MF = Orbel::MotionFramework;
using Kinemora::Benchmarks::percentile;
using Kinemora::Benchmarks::processCpuMilliseconds;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
const float kPreviewGray = 0.9f;

enum FrameKind { SceneTransitionFrame, TitleEffectFrame, VideoFrame, CollageFrame, FlatTransitionFrame, PhotoFrame };
constexpr int kKinds = 6;
const char* const kKindNames[kKinds] = {"3-D transition", "title effect",   "video",
                                        "collage",        "2-D transition", "photo"};

struct Span {
    float start = 0;
    float end = 0;
    bool contains(float t) const { return t >= start && t < end; }
};

// The spans of the movie that make each kind of frame.
struct KindSpans {
    std::array<std::vector<Span>, kKinds> spans;

    FrameKind kindAt(float t) const
    {
        for (int kind = 0; kind < PhotoFrame; ++kind) {
            for (const Span& span : spans[std::size_t(kind)]) {
                if (span.contains(t))
                    return FrameKind(kind);
            }
        }
        return PhotoFrame;
    }
};

bool isSceneTransition(const MF::Transition& transition)
{
    const Orbel::Foundation::String identifier = transition.transitionEffect()->identifier();
    return identifier == Orbel::Foundation::String(L"com.orbelworks.core.Cube3DTransition")
        || identifier == Orbel::Foundation::String(L"com.orbelworks.core.PageCurlQCTransition");
}

KindSpans kindSpansOf(const DocumentModel& document)
{
    KindSpans kinds;
    const auto track = document.firstPhotoTrack();
    const std::list<SequenceClipSeriesElement> seriesList = track->sequenceClipSeries();
    const std::vector<SequenceClipSeriesElement> series(seriesList.begin(), seriesList.end());
    for (std::size_t index = 0; index + 1 < series.size(); ++index) {
        const float next = series[index + 1].startTime.seconds();
        if (std::dynamic_pointer_cast<MF::VideoClip>(series[index].clip))
            kinds.spans[VideoFrame].push_back({series[index].startTime.seconds(), next});
        // A clip's transition plays from the next clip's start.
        if (const auto& transition = series[index].transition) {
            const Span span{next, next + transition->duration().seconds()};
            kinds.spans[isSceneTransition(*transition) ? SceneTransitionFrame : FlatTransitionFrame].push_back(span);
        }
    }
    // The plain sequence around the collage is a layout group too.
    for (const auto& layout : track->layouts()) {
        const auto effect = layout->layoutEffect();
        if (effect && effect->identifier() == Orbel::Foundation::String(Orbel::Layouts::CollageLayoutIdentifier))
            kinds.spans[CollageFrame].push_back({layout->startTime, layout->endTime});
    }
    for (const auto& titles : document.allObjectTracks()) {
        for (const auto& title : titles->objectClips()) {
            const float start = title->objectClipStartTime().seconds();
            const float end = start + title->duration().seconds();
            kinds.spans[TitleEffectFrame].push_back({start, start + title->fadeInTime().seconds()});
            kinds.spans[TitleEffectFrame].push_back({end - title->fadeOutTime().seconds(), end});
        }
    }
    return kinds;
}

// Whether every pixel of the image is the first one's colour.
bool isFlat(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const QRgb first = pixels.pixel(0, 0);
    for (int row = 0; row < pixels.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(row));
        for (int column = 0; column < pixels.width(); ++column) {
            if (line[column] != first)
                return false;
        }
    }
    return true;
}

// The document's preferences go to settings of the program's own, never the user's: set before anything
// reads them.
[[maybe_unused]] const bool kOwnSettings = [] {
    static QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    return true;
}();

std::shared_ptr<DocumentModel> mixedDocument(QString* error)
{
    static bool registered = false;
    if (!registered) {
        Orbel::Transitions::registerTransitions();
        registered = true;
    }
    // The same random draws (photo motions, placements) on every run, so that two builds' pictures compare:
    // the layouts' generator seeds itself once, on its first draw.
    Orbel::Layouts::random01();
    std::srand(1);
    const QString media = QDir(QCoreApplication::applicationDirPath()).filePath("mixed-job");
    QDir().mkpath(media);
    return Kinemora::Benchmarks::buildMixedDocument(media, Kinemora::Benchmarks::referenceMixedJob(), error);
}

struct KindFrames {
    std::vector<double> wall;
    std::vector<double> cpu;
};

void BM_PreviewMixedPaint(benchmark::State& state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs the X platform: scripts/bench-preview.sh");
        return;
    }
    QString error;
    const auto document = mixedDocument(&error);
    if (!document) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const KindSpans kinds = kindSpansOf(*document);
    const auto player =
        std::make_shared<MF::Player>(document->motionModel(), Orbel::Graphics::Color::gray(kPreviewGray));
    PreviewView view(nullptr, Orbel::Graphics::Color::gray(kPreviewGray));
    view.resize(kWidth, kHeight);
    view.setPlayer(player);
    view.show();
    QApplication::processEvents();

    const float step = float(state.range(0)) / 1000.0f;
    const float length = player->duration().seconds();
    std::vector<float> times;
    // Half a step in, so that no frame falls on a clip's first instant.
    // KINEMORA_PREVIEW_ONLY_KIND names one kind (as printed) whose frames alone are painted, for a profile of it.
    const QString onlyKind = qEnvironmentVariable("KINEMORA_PREVIEW_ONLY_KIND");
    for (float t = step / 2; t < length; t += step) {
        if (onlyKind.isEmpty() || onlyKind == QLatin1String(kKindNames[kinds.kindAt(t)]))
            times.push_back(t);
    }
    const auto paintAt = [&](float t) {
        player->setPlayTime(MF::MediaTime(t));
        view.glWidget()->repaint();
        view.glWidget()->makeCurrent();
        QOpenGLContext::currentContext()->functions()->glFinish();
    };
    for (const float t : times)
        paintAt(t);

    // The frames whose pictures are kept: the middle of each kind's first span.
    const auto middleOf = [&](FrameKind kind) {
        const auto& spans = kinds.spans[kind];
        return spans.empty() ? -1.0f : (spans.front().start + spans.front().end) / 2;
    };
    const QDir folder(QCoreApplication::applicationDirPath());
    const std::pair<float, QString> kept[] = {{middleOf(SceneTransitionFrame), "preview-3d-transition.png"},
                                              {middleOf(TitleEffectFrame), "preview-title-effect.png"},
                                              {middleOf(CollageFrame), "preview-collage.png"}};
    // KINEMORA_KEEP_COLLAGE_FRAMES names a folder that keeps every collage frame's picture, to compare two builds.
    const QString collageFolder = qEnvironmentVariable("KINEMORA_KEEP_COLLAGE_FRAMES");
    int collageFrame = 0;
    // KINEMORA_KEEP_FRAMES names a folder that keeps every painted frame's picture, in painting order.
    const QString framesFolder = qEnvironmentVariable("KINEMORA_KEEP_FRAMES");
    int frameIndex = 0;

    std::array<KindFrames, kKinds> frames;
    KindFrames all;
    int flat = 0;
    int gray = 0;
    std::array<int, kKinds> flatOfKind{};
    std::array<int, kKinds> stencilOfKind{};
    const QRgb previewGray = QColor::fromRgbF(kPreviewGray, kPreviewGray, kPreviewGray).rgb();
    for (auto _ : state) {
        double total = 0;
        for (const float t : times) {
            const double cpuStart = processCpuMilliseconds();
            const auto start = std::chrono::steady_clock::now();
            paintAt(t);
            const auto end = std::chrono::steady_clock::now();
            const double cpu = processCpuMilliseconds() - cpuStart;
            const double ms = std::chrono::duration<double, std::milli>(end - start).count();
            total += ms;
            const FrameKind kind = kinds.kindAt(t);
            stencilOfKind[kind] += view.glWidget()->paintsThroughStencilFramebuffer();
            frames[kind].wall.push_back(ms);
            frames[kind].cpu.push_back(cpu);
            all.wall.push_back(ms);
            all.cpu.push_back(cpu);
            if (qEnvironmentVariableIsSet("KINEMORA_PREVIEW_FRAME_LOG"))
                std::printf("frame %.2f %s %.1f %.1f\n", double(t), kKindNames[kind], ms, cpu);
            // What the screen shows over the preview after the paint.
            const QImage shown =
                QGuiApplication::primaryScreen()->grabWindow(view.glWidget()->winId(), 0, 0, kWidth, kHeight).toImage();
            for (const auto& [time, name] : kept) {
                if (std::fabs(t - time) <= step / 2)
                    shown.save(folder.filePath(name), "PNG");
            }
            if (!framesFolder.isEmpty())
                shown.save(QDir(framesFolder).filePath(QString("frame-%1.png").arg(frameIndex, 3, 10, QChar('0'))),
                           "PNG");
            ++frameIndex;
            if (kind == CollageFrame && !collageFolder.isEmpty())
                shown.save(
                    QDir(collageFolder).filePath(QString("collage-%1.png").arg(collageFrame++, 3, 10, QChar('0'))),
                    "PNG");
            if (isFlat(shown)) {
                ++flat;
                ++flatOfKind[kind];
                if ((shown.pixel(0, 0) & 0xffffff) == (previewGray & 0xffffff))
                    ++gray;
            }
        }
        state.SetIterationTime(total / 1000.0);
    }
    std::printf("%-16s %7s %9s %9s %9s %9s %6s %8s\n", "kind", "frames", "median", "p95", "cpu med", "cpu p95", "blank",
                "stencil");
    for (int kind = 0; kind < kKinds; ++kind) {
        const KindFrames& of = frames[std::size_t(kind)];
        std::printf("%-16s %7zu %9.1f %9.1f %9.1f %9.1f %6d %8d\n", kKindNames[kind], of.wall.size(),
                    percentile(of.wall, 0.5), percentile(of.wall, 0.95), percentile(of.cpu, 0.5),
                    percentile(of.cpu, 0.95), flatOfKind[std::size_t(kind)], stencilOfKind[std::size_t(kind)]);
    }
    std::printf("%-16s %7zu %9.1f %9.1f %9.1f %9.1f %6d (%d of the preview's gray)\n", "all", all.wall.size(),
                percentile(all.wall, 0.5), percentile(all.wall, 0.95), percentile(all.cpu, 0.5),
                percentile(all.cpu, 0.95), flat, gray);
    std::fflush(stdout);
    state.counters["median_ms"] = percentile(all.wall, 0.5);
    state.counters["p95_ms"] = percentile(all.wall, 0.95);
    state.counters["cpu_p95_ms"] = percentile(all.cpu, 0.95);
    state.counters["scene_p95_ms"] = percentile(frames[SceneTransitionFrame].wall, 0.95);
    state.counters["title_p95_ms"] = percentile(frames[TitleEffectFrame].wall, 0.95);
    state.counters["blank_frames"] = flat;
    state.counters["frames"] = double(all.wall.size());
    player->stopPlayingOnlyPaused(false);
}

// Frames 100 ms apart.
BENCHMARK(BM_PreviewMixedPaint)->Arg(100)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
