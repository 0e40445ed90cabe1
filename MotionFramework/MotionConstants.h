#pragma once
// Constants of the motion model.

// An insertion time that means after everything: the largest float.
inline constexpr float END_TIME = 3.4028235e38f;
// The longest duration, in seconds, that a dialog, inspector or setter accepts.
inline constexpr float MAX_UI_DURATION = 30000.0f;

namespace Orbel::MotionFramework {

// What every index-of operation of the model returns when the object is absent.
inline constexpr unsigned int NOT_FOUND = 0x7fffffff;

} // namespace Orbel::MotionFramework
