/*
 * Looks up three environment variables in turn and stops at the first non-empty one; it tests the
 * variables alone and opens no connection to a display.
 */
#include "Kinemora/Shell/DisplayCheck.h"

#include <cstdlib>
#include <initializer_list>

const char NoDisplayMessage[] =
    "Kinemora needs a display: set DISPLAY or WAYLAND_DISPLAY, or start it on a virtual display with "
    "./run.sh --xvfb [documents].\n";

bool hasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}
