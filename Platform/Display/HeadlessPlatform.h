#pragma once
// Choosing the Qt platform before an application object exists. Every program calls this first.

namespace Kinemora::Platform {

// With neither DISPLAY nor WAYLAND_DISPLAY set and no platform chosen through QT_QPA_PLATFORM, selects
// Qt's "offscreen" platform, since a widgets application aborts when it cannot reach a display.
// Returns true when it chose "offscreen".
bool chooseOffscreenPlatformWithoutDisplay();

} // namespace Kinemora::Platform
