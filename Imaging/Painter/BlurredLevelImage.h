#pragma once
// The blurred shrink of a large photo drawn from a level of it kept between drawings, as an export draws
// the same photo at a scale that changes by a hair from frame to frame: the whole photo blurred and shrunk
// once by drawBlurredScaledOpaqueImage to a level a little above the drawing's scale, each drawing a bilinear
// resampling of that level. Any thread; the images must not be drawn into elsewhere meanwhile.
#include <QImage>
#include <QRect>
#include <QTransform>

#include <vector>

namespace Orbel::Imaging {

class BlurredLevelCache;

// The scales of the levels: 2^(-step / kBlurredLevelStepsPerOctave). A drawing draws from the second at or
// above its scale (or the photo's own): the resampling of the first, closer one, smooths the light blur of a
// photo shrunk a little too much (47.5 dB at the worst frame of the reference job against 50.4).
inline constexpr int kBlurredLevelStepsPerOctave = 8;
// A level's blur: the kernel's weights rounded to this many parts of their sum, so that the nearby kernels
// of neighbouring frames share one level (64 parts: 52.68 dB on the reference job, 16: 52.55 dB).
inline constexpr int kBlurredLevelKernelParts = 16;
// Only drawings from this step on along both axes (shrunk to 2^(-3/8) = 0.77 or less) are drawn from a level:
// a lighter shrink's blur changes from frame to frame faster than the levels of 16 parts, and its levels
// are nearly the photo's size, so that each level would be made for a frame or two.
inline constexpr int kBlurredLevelFirstStep = 2;
// Smaller photos are drawn by drawBlurredScaledOpaqueImage each time: they cost little.
inline constexpr int kBlurredLevelSmallestPhoto = 1 << 20;

// What drawBlurredScaledOpaqueImage draws, from the level of the source in `levels` (made there when
// missing): within the movie's bound of that drawing (a level per channel, or 50 dB over a frame of a
// photo). False, writing nothing, wherever drawBlurredScaledOpaqueImage refuses; drawn by it where the
// photo is smaller than kBlurredLevelSmallestPhoto pixels, the drawing's step is below
// kBlurredLevelFirstStep or its level cannot be made.
bool drawBlurredScaledOpaqueImageFromLevel(QImage& destination, const QRect& area, const QImage& source,
                                           const QRect& sourceBounds, const QTransform& toDevice,
                                           const std::vector<int>& kernel, BlurredLevelCache& levels);

// The step of the level drawn from at that scale (0 < scale <= 1).
int blurredLevelStep(double scale);

} // namespace Orbel::Imaging
