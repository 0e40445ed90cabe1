#pragma once
// What the document window does with the outside world when a movie is made: hands the finished movie or
// its page to the desktop (shown in the file manager, opened with the desktop's handler), looks for a crash
// of the render tool, and how long it waits before that look after a failure. The defaults are the real
// ones; tests put fakes in their place.
// Thread contract: main thread only.
#include "Kinemora/Window/MediaFileHandOff.h"

#include <functional>

struct MovieHandOff {
    // The file manager and the desktop's handlers, as for the media files; each says whether it worked.
    MediaFileHandOff desktop;
    // True when the application's crash reporter found a crash and has offered its report; the failure's
    // message follows either way.
    std::function<bool()> checkForCrash;
    // The pause between a failed render and the crash check, so a crash log can appear first.
    int failureReportDelayMs = 2500;

    // The real services.
    MovieHandOff();
};
