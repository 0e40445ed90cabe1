#pragma once
// What the document window does with the outside world when a movie is made: shows a movie file in the
// file manager, opens a file or page with the desktop's handler, looks for a crash of the render tool,
// and how long it waits before that look after a failure. The defaults are the real ones; tests put
// fakes in their place.
// Thread contract: main thread only.
#include <QString>
#include <QUrl>

#include <functional>

struct MovieHandOff {
    // The framework's file reveal (the file manager over D-Bus, else the folder).
    std::function<void(const QString& path)> revealFile;
    // The desktop services (xdg-open).
    std::function<void(const QUrl& url)> openUrl;
    // True when the application's crash reporter found a crash and has offered its report; the failure's
    // message follows either way.
    std::function<bool()> checkForCrash;
    // The pause between a failed render and the crash check, so a crash log can appear first.
    int failureReportDelayMs = 2500;

    // The real services.
    MovieHandOff();
};
