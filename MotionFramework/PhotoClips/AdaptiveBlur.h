#pragma once
// The blur that keeps a photo's fine detail from flickering when an exported movie shrinks it a lot.

namespace Orbel::MotionFramework {

// The image-source attribute holding the level as an unsigned integer: 0 none, 1 light, 2 medium,
// 3 heavy.
inline constexpr wchar_t AdaptiveBlurLevelKey[] = L"adaptiveBlurEnum";
inline constexpr unsigned int DefaultAdaptiveBlurLevel = 2;

// The blur radius, in photo pixels, for a frame of that many photo pixels across drawn into an output
// of that many pixels across; 0 when nothing is blurred (shrunk by 1.5 or less, or no output width).
// Levels above 3 count as 3.
float adaptiveBlurRadius(unsigned int level, float frameWidth, float destFrameWidth);

} // namespace Orbel::MotionFramework
