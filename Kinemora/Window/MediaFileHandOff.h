#pragma once
// What Show Media File and Open Media File hand to the desktop: a file to show in the file manager, a file
// to open with the desktop's program for it. Each says whether the desktop took it, so that the window
// can say why nothing happened. The defaults are the real ones; tests put fakes in their place.
// Thread contract: main thread only.
#include <QString>
#include <QUrl>

#include <functional>

struct MediaFileHandOff {
    // The framework's file reveal (the file manager over D-Bus, else the folder); `shown` hears, through
    // the event loop, whether either way worked.
    std::function<void(const QString& path, std::function<void(bool shown)> shown)> revealFile;
    // The desktop services (xdg-open); false when no program could be started for the file.
    std::function<bool(const QUrl& url)> openUrl;

    // The real services.
    MediaFileHandOff();
};
