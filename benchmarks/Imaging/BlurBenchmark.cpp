// The separable Gaussian blur of a 1920 x 1080 frame, on the caller's thread and one more; time is wall-clock
// per frame. And a 3000 x 2000 photo turned and shrunk into a 1920 x 1080 frame with the export's blur, as a
// collage draws its turned photos: the photo blurred into a copy and that copy drawn turned ("copy") against
// the blur folded into an upright image drawn turned ("folded"); time is the process's processor time per
// frame.
#include "Imaging/BenchmarkFrames.h"

#include "Imaging/Models/ImageModel_Convolution.h"
#include "Imaging/Painter/TurnedBlurredImage.h"

#include <QImage>
#include <QPainter>

#include <map>

namespace {

using namespace Kinemora::Benchmarks;

void SeparableBlur(benchmark::State& state)
{
    const float sigma = static_cast<float>(state.range(0));
    const std::vector<std::uint32_t> source = makeFrame(kFrameWidth, kFrameHeight);
    std::vector<std::uint32_t> destination(source.size());
    const int row_bytes = kFrameWidth * 4;
    for (auto _ : state) {
        Orbel::Imaging::blurPixels(reinterpret_cast<const unsigned char*>(source.data()), row_bytes,
                                   reinterpret_cast<unsigned char*>(destination.data()), row_bytes, kFrameWidth,
                                   kFrameHeight, sigma);
        benchmark::ClobberMemory();
    }
    static const std::map<int64_t, std::uint64_t> expected = {
        {2, 0x570dc97bc079af8aull},
        {8, 0xd717ccbb8989299eull},
        {20, 0x7067abe015de3f60ull},
    };
    expectChecksum(state, destination, expected.at(state.range(0)));
    state.counters["Mpx/s"] =
        benchmark::Counter(static_cast<double>(source.size()) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(SeparableBlur)->ArgName("sigma")->Arg(2)->Arg(8)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr int kPhotoWidth = 3000;
constexpr int kPhotoHeight = 2000;

QImage turnedPhoto()
{
    const std::vector<std::uint32_t> pixels = makeFrame(kPhotoWidth, kPhotoHeight);
    QImage photo(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    // Opaque, as a photo is.
    for (int y = 0; y < kPhotoHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < kPhotoWidth; ++x)
            row[x] = pixels[std::size_t(y) * kPhotoWidth + std::size_t(x)] | 0xff000000u;
    }
    return photo;
}

// range(0): 0 the copy, 1 folded; range(1): the turn in degrees; range(2): the scale in hundredths; range(3):
// the blur's sigma in hundredths of a photo pixel. The collage of the mixed job draws its photos at 0.4 turned
// by 9 degrees with the export's blur of 0.75, too light for the upright image to be shrunk; a heavier blur
// lets it shrink.
void TurnedShrinkingBlur(benchmark::State& state)
{
    const bool folded = state.range(0) == 1;
    const double scale = double(state.range(2)) / 100;
    const double sigma = double(state.range(3)) / 100;
    const QImage photo = turnedPhoto();
    QImage frame(kFrameWidth, kFrameHeight, QImage::Format_ARGB32);
    frame.fill(Qt::black);
    QTransform toFrame;
    toFrame.translate(kFrameWidth / 2.0, kFrameHeight / 2.0);
    toFrame.rotate(double(state.range(1)));
    toFrame.scale(scale, scale);
    toFrame.translate(-kPhotoWidth / 2.0, -kPhotoHeight / 2.0);
    Orbel::Imaging::ConvolutionKernel kernel;
    kernel.kernelSeparableGaussianWithSigma(sigma);
    const std::vector<int> weights(kernel.weights(), kernel.weights() + kernel.width());
    for (auto _ : state) {
        QPainter painter(&frame);
        painter.setRenderHints(QPainter::SmoothPixmapTransform);
        painter.setTransform(toFrame);
        if (folded) {
            Orbel::Imaging::drawTurnedBlurredImage(painter, photo, QRectF(photo.rect()), QRectF(frame.rect()), weights);
        } else {
            QImage copy(photo.size(), QImage::Format_ARGB32);
            Orbel::Imaging::convolveSeparable(kernel, photo.constBits(), photo.bytesPerLine(), copy.bits(),
                                              copy.bytesPerLine(), photo.width(), photo.height());
            painter.drawImage(QRectF(photo.rect()), copy, QRectF(photo.rect()));
        }
        painter.end();
        benchmark::ClobberMemory();
    }
}

BENCHMARK(TurnedShrinkingBlur)
    ->ArgNames({"folded", "degrees", "scale", "sigma"})
    ->Args({0, 9, 40, 75})
    ->Args({1, 9, 40, 75})
    ->Args({0, 90, 40, 75})
    ->Args({1, 90, 40, 75})
    ->Args({0, 9, 30, 400})
    ->Args({1, 9, 30, 400})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

} // namespace
