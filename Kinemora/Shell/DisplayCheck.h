#pragma once
// Whether the desktop program can reach a display: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM set and
// not empty. Without one Qt would abort; the program says so and stops instead.
// Thread contract: any thread, before the application object exists.

bool hasDisplay();

// The text the program prints without a display.
extern const char NoDisplayMessage[];
