#pragma once
// Constants of the motion model beside those of MediaTime.h (MEDIA_TIME_ZERO, NOT_FOUND, END_TIME).

// The longest duration, in seconds, that a dialog, inspector or setter accepts.
inline constexpr float MAX_UI_DURATION = 30000.0f;
