#pragma once
// The basic motion preset: two key frames that zoom and pan across a base rectangle (the photo), chosen
// by a motion type and drawn from the C library's random generator, which it never seeds.
// Thread contract: main thread only (rand() is process-wide).
#include <memory>
#include <vector>

namespace Orbel::Foundation {
class Properties;
}
namespace Orbel::geometry {
struct Rectangle;
}

namespace Orbel::MotionFramework {

class KeyFrame;

// The keys of the settings bag.
namespace BasicMotionPathPresetKeys {
inline constexpr wchar_t MotionType[] = L"motion-type";
inline constexpr wchar_t Zoom[] = L"zoom";
inline constexpr wchar_t RandomizeZoom[] = L"randomize-zoom-enabled";
inline constexpr wchar_t Rotation[] = L"rotation";
inline constexpr wchar_t RandomizeRotation[] = L"randomize-rotation-enabled";
inline constexpr wchar_t ConstrainMotion[] = L"constrain-motion";
} // namespace BasicMotionPathPresetKeys

// Appends exactly two new key frames. Reads "motion-type" (int, 5), "zoom" (float, 0.7),
// "randomize-zoom-enabled" (false), "rotation" (degrees, 0), "randomize-rotation-enabled" (false) and
// "constrain-motion" (true; off, the base is first widened to the aspect ratio about its centre).
void applyBasicMotionPathPreset(const Foundation::Properties& settings, float aspectRatio,
                                const geometry::Rectangle& base, std::vector<std::shared_ptr<KeyFrame>>& keyFrames);

} // namespace Orbel::MotionFramework
