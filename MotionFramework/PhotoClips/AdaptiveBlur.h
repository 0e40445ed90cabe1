#pragma once
// The blur that keeps a photo's fine detail from flickering when an exported movie shrinks it a lot.

namespace Orbel::MotionFramework {

// The level, 0 none to 3 heavy, when the image source's attributes hold none under
// ArchiveNames::PhotoClips::AdaptiveBlurLevelAttribute.
inline constexpr unsigned int DefaultAdaptiveBlurLevel = 2;

// The blur radius, in photo pixels, for a frame of that many photo pixels across drawn into an output
// of that many pixels across: the level's factor times the shrink from a shrink of 1.5 on; below it the
// radius grows from 0 at a shrink of 1 so that the finest detail fades by an even share per step of
// shrink; 0 when nothing is blurred (not shrunk, or no output width). Levels above 3 count as 3.
float adaptiveBlurRadius(unsigned int level, float frameWidth, float destFrameWidth);

} // namespace Orbel::MotionFramework
