#pragma once
// What the blur checks draw and compare with: a photo of noise (every pixel differs from its neighbours,
// so a misplaced tap shows) and the photo blurred whole by the separable passes, as the blur model blurs
// its copy.
#include "Imaging/Models/ImageModel_Convolution.h"

#include <QImage>

#include <cstdint>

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

} // namespace BlurFixtures
