#pragma once
// What the blur checks draw and compare with: a photo of noise (every pixel differs from its neighbours,
// so a misplaced tap shows), the photo blurred whole by the separable passes, as the blur model blurs its
// copy, and how far two drawings differ.
#include "Imaging/Models/ImageModel_Convolution.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace BlurFixtures {

inline QImage noisePhoto(int width, int height, QImage::Format format = QImage::Format_ARGB32, std::uint32_t seed = 7)
{
    QImage photo(width, height, format);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            row[x] = 0xff000000u | ((seed >> 8) & 0xffffffu);
        }
    }
    return photo;
}

inline QImage blurredCopy(const QImage& photo, double sigma)
{
    Orbel::Imaging::ConvolutionKernel kernel;
    kernel.kernelSeparableGaussianWithSigma(sigma);
    QImage copy(photo.size(), QImage::Format_ARGB32);
    Orbel::Imaging::convolveSeparable(kernel, photo.constBits(), photo.bytesPerLine(), copy.bits(), copy.bytesPerLine(),
                                      photo.width(), photo.height());
    return copy;
}

// The largest difference of a channel and the PSNR of the colour channels (infinite where they agree) of two
// drawings of one size. With a canvas colour, the PSNR is over the pixels either drawing covers (those whose
// alpha is no longer the canvas's) and any other that differs.
struct Differences {
    int largest = 0;
    double psnr = 0;
};

inline Differences differencesOf(const QImage& ours, const QImage& theirs, const QRgb* canvas = nullptr)
{
    Differences result;
    double squares = 0;
    double samples = 0;
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y);
            const QRgb b = theirs.pixel(x, y);
            result.largest = std::max(result.largest, std::abs(qAlpha(a) - qAlpha(b)));
            if (canvas && qAlpha(a) == qAlpha(*canvas) && qAlpha(b) == qAlpha(*canvas) && a == b)
                continue;
            for (const int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)}) {
                result.largest = std::max(result.largest, std::abs(d));
                squares += double(d) * d;
            }
            samples += 3;
        }
    }
    result.psnr = squares > 0 ? 10 * std::log10(255.0 * 255.0 * samples / squares) : INFINITY;
    return result;
}

} // namespace BlurFixtures
