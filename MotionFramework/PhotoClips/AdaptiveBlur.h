#pragma once
// The blur that keeps a photo's fine detail from flickering when an exported movie shrinks it a lot.

namespace Orbel::MotionFramework {

// The level, 0 none to 3 heavy, when the image source's attributes hold none under
// ArchiveNames::PhotoClips::AdaptiveBlurLevelAttribute.
inline constexpr unsigned int DefaultAdaptiveBlurLevel = 2;

// The blur radius, in photo pixels, for a frame of that many photo pixels across drawn into an output
// of that many pixels across; 0 when nothing is blurred (shrunk by 1.5 or less, or no output width).
// Levels above 3 count as 3.
float adaptiveBlurRadius(unsigned int level, float frameWidth, float destFrameWidth);

} // namespace Orbel::MotionFramework
