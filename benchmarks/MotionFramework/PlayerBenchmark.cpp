// The preview's frames of the reference job (Support/ReferenceJob.h) while it plays: Player::drawImage in
// the playing mode at 960 x 540, drawn through a Qt painter into an image as the preview view draws
// them, against the 16 ms between two steps of a playback. The position walks one cycle of the job (a
// dissolve, then one photo alone: 4 s to 8 s) at 30 frames a second, over and over; the player's
// preloader keeps the photos of the coming seconds loaded, as it does during playback. A first pass over
// the frames, outside the time, loads the photos and gives the checksum of the frames.
#include "Imaging/BenchmarkFrames.h"
#include "Support/ReferenceJob.h"

#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Playback/Player.h"
#include "MotionFramework/Playback/PlayerPainter.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/MainThreadQueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

using namespace Kinemora::Benchmarks;
using namespace Orbel::MotionFramework;

constexpr int kPreviewWidth = 960;
constexpr int kPreviewHeight = 540;
constexpr int kCycleFrames = 120;
constexpr float kFirstTime = 4.0f;
constexpr float kFrameRate = 30.0f;
constexpr double kStepMilliseconds = 16.0;

// Draws each frame into one image through a Qt painter, as the preview view paints.
class ImagePainter : public PlayerPainter {
public:
    void drawImageModel(ImageModelPtr imageModel) override
    {
        QPainter painter(&image);
        Orbel::Imaging::drawImageModel(painter, imageModel,
                                       Orbel::geometry::Rectangle(0, 0, float(kPreviewWidth), float(kPreviewHeight)));
    }

    QImage image{kPreviewWidth, kPreviewHeight, QImage::Format_ARGB32_Premultiplied};
};

std::uint64_t imageChecksum(const QImage& image)
{
    std::vector<std::uint32_t> words(std::size_t(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(words.data() + std::size_t(y) * image.width(), image.constScanLine(y), image.width() * 4u);
    return checksum(words);
}

void PlayerDrawImagePlaying(benchmark::State& state)
{
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("reference-job");
    QDir().mkpath(folder);
    auto player = std::make_shared<Player>(buildReferenceJob(folder), Orbel::Graphics::Color::gray());
    const auto painter = std::make_shared<ImagePainter>();
    const Orbel::geometry::Rectangle frame(0, 0, float(kPreviewWidth), float(kPreviewHeight));
    const auto timeOf = [](int frameIndex) { return MediaTime(kFirstTime + float(frameIndex) / kFrameRate); };

    // Playing, with its steps left in the main-thread queue: the position moves only as set here.
    player->setPlayTime(timeOf(0));
    player->beginPlaying();
    if (!player->isPlaying()) {
        state.SkipWithError("the player does not play");
        return;
    }

    std::vector<std::uint32_t> sums;
    for (int i = 0; i < kCycleFrames; ++i) {
        player->setPlayTime(timeOf(i));
        painter->image.fill(Qt::transparent);
        player->drawImage(painter, frame);
        const std::uint64_t sum = imageChecksum(painter->image);
        sums.push_back(std::uint32_t(sum));
        sums.push_back(std::uint32_t(sum >> 32));
    }

    int frameIndex = 0;
    double milliseconds = 0;
    for (auto _ : state) {
        player->setPlayTime(timeOf(frameIndex));
        frameIndex = (frameIndex + 1) % kCycleFrames;
        const auto start = std::chrono::steady_clock::now();
        player->drawImage(painter, frame);
        milliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double perDraw = milliseconds / double(state.iterations());
    state.counters["ms_per_draw"] = perDraw;
    state.counters["share_of_16ms_step"] = perDraw / kStepMilliseconds;

    player->stopPlayingOnlyPaused(false);
    player.reset();
    // The queued step holds the player last: it goes here, on the main thread.
    Orbel::Foundation::ExecuteMainThreadFunctions();

    const std::uint64_t actual = checksum(sums);
    char label[40];
    std::snprintf(label, sizeof label, "checksum 0x%016llx", static_cast<unsigned long long>(actual));
    state.SetLabel(label);
    constexpr std::uint64_t expected = 0xdbf8d11446c3b051ull;
    if (actual != expected) {
        char message[96];
        std::snprintf(message, sizeof message, "frames checksum 0x%016llx differs from the recorded one",
                      static_cast<unsigned long long>(actual));
        state.SkipWithError(message);
    }
}

BENCHMARK(PlayerDrawImagePlaying)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

} // namespace
