#include "MotionFramework/PhotoClips/AdaptiveBlur.h"

#include <algorithm>

namespace Orbel::MotionFramework {

namespace {

// Radius per photo pixel that falls on one output pixel, by level.
const float RadiusFactors[] = {0.0f, 0.25f, 0.5f, 0.75f};
const unsigned int HeaviestLevel = 3;
// Below this shrink factor the output shows no flicker worth blurring away.
const float LeastBlurredShrink = 1.5f;

} // namespace

float adaptiveBlurRadius(unsigned int level, float frameWidth, float destFrameWidth)
{
    if (!(destFrameWidth > 0) || !(frameWidth > 0))
        return 0.0f;
    const float shrink = frameWidth / destFrameWidth;
    if (!(shrink > LeastBlurredShrink))
        return 0.0f;
    return RadiusFactors[std::min(level, HeaviestLevel)] * shrink;
}

} // namespace Orbel::MotionFramework
