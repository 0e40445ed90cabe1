#pragma once
// The versions of the main libraries the program runs with, each as the library reports it, and the
// licence page with a section that lists them.
// Thread contract: main thread only.
#include <QList>
#include <QString>

struct RunningLibraryVersion {
    QString library;
    QString version;
};

// Qt, boost, FFmpeg and Exiv2, in this order.
QList<RunningLibraryVersion> runningLibraryVersions();

// The page with a section naming those versions at the top of its body, or before the whole page when it
// has no body.
QString withRunningLibraryVersions(const QString& licencePage);
