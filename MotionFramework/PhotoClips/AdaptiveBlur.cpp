#include "MotionFramework/PhotoClips/AdaptiveBlur.h"

#include <algorithm>
#include <cmath>

namespace Orbel::MotionFramework {

namespace {

// Radius per photo pixel that falls on one output pixel, by level.
const float RadiusFactors[] = {0.0f, 0.25f, 0.5f, 0.75f};
const unsigned int HeaviestLevel = 3;
// From this shrink factor on the radius is the level's factor times the shrink.
const double FullyBlurredShrink = 1.5;
// Beyond this radius the blur's three-tap kernel keeps no finest detail to share out evenly.
const double LargestEvenRadius = 0.75;

// The share of the finest detail (a pattern one pixel wide) the blur of the radius keeps, as its
// kernel of three taps does: (1 - 2w) / (1 + 2w), w = exp(-1 / (2 r^2)) the weight of each neighbour.
double finestDetailKept(double radius)
{
    const double neighbour = std::exp(-1.0 / (2.0 * radius * radius));
    return (1 - 2 * neighbour) / (1 + 2 * neighbour);
}

// The radius that keeps that share of the finest detail; 0 for all of it.
double radiusKeeping(double kept)
{
    const double neighbour = (1 - kept) / (2 * (1 + kept));
    return neighbour > 0 ? std::sqrt(-1.0 / (2.0 * std::log(neighbour))) : 0.0;
}

} // namespace

float adaptiveBlurRadius(unsigned int level, float frameWidth, float destFrameWidth)
{
    if (!(destFrameWidth > 0) || !(frameWidth > 0))
        return 0.0f;
    const double shrink = double(frameWidth) / double(destFrameWidth);
    if (!(shrink > 1))
        return 0.0f;
    const double factor = RadiusFactors[std::min(level, HeaviestLevel)];
    if (shrink >= FullyBlurredShrink || factor == 0)
        return float(factor * shrink);
    // From no shrink up to the full blur the detail kept falls by the same share from frame to frame of
    // an even zoom: no step in sharpness.
    const double full = factor * FullyBlurredShrink;
    const double even = std::min(full, LargestEvenRadius);
    const double progress = (shrink - 1) / (FullyBlurredShrink - 1);
    return float(full * radiusKeeping(std::pow(finestDetailKept(even), progress)) / even);
}

} // namespace Orbel::MotionFramework
