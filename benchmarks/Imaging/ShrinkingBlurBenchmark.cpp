// The blurred drawing of a 3000 x 2000 photo shrunk into a 1920 x 1080 frame, as an export draws every photo
// of a pan and zoom: the photo's shown part blurred into a copy and that copy drawn smoothly
// ("copy"), against the blur folded into the drawing's resampling ("folded"). And the same photo turned, as
// a collage draws it: the copy drawn turned against the blur folded into an upright image drawn turned, and
// (where the blur is light) the inside sampled in one pass with only the edges through the upright image.
// Time is the process's processor time per frame (the copy's blur runs on two threads).
#include "Imaging/BenchmarkFrames.h"

#include "Imaging/Models/ImageModel_Convolution.h"
#include "Imaging/Painter/BlurredScaledImage.h"
#include "Imaging/Painter/ScaledOpaqueImage.h"
#include "Imaging/Painter/TurnedBlurredImage.h"

#include <QImage>
#include <QPainter>

namespace {

using namespace Kinemora::Benchmarks;

constexpr int kPhotoWidth = 3000;
constexpr int kPhotoHeight = 2000;

QImage benchmarkPhoto()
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

// range(0): 0 the copy, 1 folded; range(1): the shrink in hundredths (frame pixels per photo pixel).
void ShrinkingBlur(benchmark::State& state)
{
    const bool folded = state.range(0) == 1;
    const double scale = double(state.range(1)) / 100.0;
    // The export's adaptive blur at its middle level: half a photo pixel per pixel of shrink.
    const double sigma = 0.5 / scale;
    const QImage photo = benchmarkPhoto();
    QImage frame(kFrameWidth, kFrameHeight, QImage::Format_ARGB32);
    const QTransform toFrame(scale, 0, 0, scale, -3.25, -2.5);
    // The frame's pixels the photo covers, and the photo's pixels they read.
    const QRect area = toFrame.mapRect(QRectF(photo.rect())).toAlignedRect().adjusted(1, 1, -1, -1) & frame.rect();
    const QRect shown = toFrame.inverted().mapRect(QRectF(area)).toAlignedRect().adjusted(-2, -2, 2, 2) & photo.rect();
    Orbel::Imaging::ConvolutionKernel kernel;
    kernel.kernelSeparableGaussianWithSigma(sigma);
    const std::vector<int> weights(kernel.weights(), kernel.weights() + kernel.width());
    for (auto _ : state) {
        if (folded) {
            Orbel::Imaging::drawBlurredScaledOpaqueImage(frame, area, photo, shown, toFrame, weights);
        } else {
            QImage copy(photo.size(), QImage::Format_ARGB32);
            const int reach = kernel.width() / 2;
            const QRect part = shown.adjusted(-reach, -reach, reach, reach) & photo.rect();
            Orbel::Imaging::convolveSeparable(kernel, photo.constScanLine(part.top()) + 4 * part.left(),
                                              photo.bytesPerLine(), copy.scanLine(part.top()) + 4 * part.left(),
                                              copy.bytesPerLine(), part.width(), part.height());
            Orbel::Imaging::drawScaledOpaqueImage(frame, area, copy, shown, toFrame);
        }
        benchmark::ClobberMemory();
    }
}

BENCHMARK(ShrinkingBlur)
    ->ArgNames({"folded", "scale%"})
    ->Args({0, 64})
    ->Args({1, 64})
    ->Args({0, 40})
    ->Args({1, 40})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// range(0): 0 the copy, 1 folded (the inside in one pass where the blur is light), 2 folded wholly through the
// upright image; range(1): the turn in degrees; range(2): the shrink in hundredths;
// range(3): the blur's sigma in hundredths of a photo pixel. The mixed job's collage draws its photos at 0.4
// turned by 9 degrees with the export's blur of 0.75, too light for the upright image to be shrunk; of the
// heavier blurs (7 and 9 taps) the second lets it shrink.
void TurnedShrinkingBlur(benchmark::State& state)
{
    const bool folded = state.range(0) == 1;
    const bool upright = state.range(0) == 2;
    const double scale = double(state.range(2)) / 100.0;
    const double sigma = double(state.range(3)) / 100.0;
    const QImage photo = benchmarkPhoto();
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
        } else if (upright) {
            Orbel::Imaging::drawTurnedBlurredImageThroughUpright(painter, photo, QRectF(photo.rect()),
                                                                 QRectF(frame.rect()), weights);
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
    ->ArgNames({"folded", "degrees", "scale%", "sigma%"})
    ->Args({0, 9, 40, 75})
    ->Args({1, 9, 40, 75})
    ->Args({2, 9, 40, 75})
    ->Args({0, 90, 40, 75})
    ->Args({1, 90, 40, 75})
    ->Args({2, 90, 40, 75})
    ->Args({0, 9, 30, 200})
    ->Args({1, 9, 30, 200})
    ->Args({0, 9, 30, 300})
    ->Args({1, 9, 30, 300})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

} // namespace
