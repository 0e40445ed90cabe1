#include "Imaging/Painter/BlurredLevelImage.h"

#include "Imaging/Painter/BlurredLevelCache.h"
#include "Imaging/Painter/BlurredScaledImage.h"

#include <algorithm>
#include <cmath>

namespace Orbel::Imaging {

namespace {

// A scale within this of a level's is on it.
constexpr double kBlurredLevelScaleSlack = 1e-9;

double blurredLevelScale(int step)
{
    return std::exp2(-double(step) / kBlurredLevelStepsPerOctave);
}

// The kernel in kBlurredLevelKernelParts parts of its sum: each weight but the middle one rounded, the middle
// one what they leave (so that a blur that changes a little from frame to frame keeps one level).
std::vector<int> blurredLevelKernel(const std::vector<int>& kernel)
{
    double sum = 0;
    for (const int weight : kernel)
        sum += weight;
    const std::size_t middle = kernel.size() / 2;
    std::vector<int> parts(kernel.size());
    int others = 0;
    for (std::size_t i = 0; i < kernel.size(); ++i) {
        if (i == middle)
            continue;
        parts[i] = int(std::lround(kernel[i] * kBlurredLevelKernelParts / sum));
        others += parts[i];
    }
    parts[middle] = std::max(0, kBlurredLevelKernelParts - others);
    return parts;
}

// The pixels of a level along an axis of `length` source pixels, at least one: rounded up, so that the
// drawing from it never enlarges.
int blurredLevelLength(int length, int step)
{
    return std::max(1, int(std::ceil(length * blurredLevelScale(step) - kBlurredLevelScaleSlack * length)));
}

// A level's scale is at or above the drawing's: a quotient above 1 by a rounding is 1.
double blurredLevelUnitBounded(double scale)
{
    return std::clamp(scale, -1.0, 1.0);
}

// The bilinear drawing from a level: the folded drawing with no blur.
const std::vector<int> kBlurredLevelSampling = {1};

} // namespace

int blurredLevelStep(double scale)
{
    const int atOrAbove =
        int(std::floor(kBlurredLevelStepsPerOctave * std::log2(1.0 / scale) + kBlurredLevelScaleSlack));
    return std::max(0, atOrAbove - 1);
}

bool drawBlurredScaledOpaqueImageFromLevel(QImage& destination, const QRect& area, const QImage& source,
                                           const QRect& sourceBounds, const QTransform& toDevice,
                                           const std::vector<int>& kernel, BlurredLevelCache& levels)
{
    if (double(source.width()) * source.height() < kBlurredLevelSmallestPhoto || area.isEmpty()
        || !canDrawBlurredScaledOpaqueImage(destination, area, source, sourceBounds, toDevice, kernel))
        return drawBlurredScaledOpaqueImage(destination, area, source, sourceBounds, toDevice, kernel);

    BlurredLevelKey key;
    key.columnStep = blurredLevelStep(std::abs(toDevice.m11()));
    key.rowStep = blurredLevelStep(std::abs(toDevice.m22()));
    if (std::min(key.columnStep, key.rowStep) < kBlurredLevelFirstStep)
        return drawBlurredScaledOpaqueImage(destination, area, source, sourceBounds, toDevice, kernel);
    key.image = source.cacheKey();
    key.kernel = blurredLevelKernel(kernel);
    const int width = blurredLevelLength(source.width(), key.columnStep);
    const int height = blurredLevelLength(source.height(), key.rowStep);
    const double columnScale = double(width) / source.width();
    const double rowScale = double(height) / source.height();
    const BlurredLevelCache::Level level = levels.level(key, [&] {
        QImage made(width, height, QImage::Format_ARGB32);
        if (!drawBlurredScaledOpaqueImage(made, made.rect(), source, source.rect(),
                                          QTransform::fromScale(columnScale, rowScale), key.kernel))
            return QImage();
        // Every pixel is opaque: read as such without looking.
        made.reinterpretAsFormat(QImage::Format_RGB32);
        return made;
    });
    if (level) {
        const QRect levelBounds = QRectF(sourceBounds.x() * columnScale, sourceBounds.y() * rowScale,
                                         sourceBounds.width() * columnScale, sourceBounds.height() * rowScale)
                                      .toAlignedRect()
            & level->rect();
        // A scale and a move (as the check above found): the level's pixels are the source's scaled.
        const QTransform levelToDevice(blurredLevelUnitBounded(toDevice.m11() / columnScale), 0, 0,
                                       blurredLevelUnitBounded(toDevice.m22() / rowScale), toDevice.dx(),
                                       toDevice.dy());
        if (drawBlurredScaledOpaqueImage(destination, area, *level, levelBounds, levelToDevice, kBlurredLevelSampling))
            return true;
    }
    return drawBlurredScaledOpaqueImage(destination, area, source, sourceBounds, toDevice, kernel);
}

} // namespace Orbel::Imaging
