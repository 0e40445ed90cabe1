#pragma once
// The one message over a window that has just read a document: what its import of an old document could
// not bring over, or which clips of a current one could not be read.
// Thread contract: main thread only.
#include <QString>

class QWidget;
struct LeftOutOfImport;
namespace Orbel::MotionFramework {
struct SkippedClips;
}

// The message's text for the document of that file name; empty when nothing was left out.
QString leftOutOfImportText(const LeftOutOfImport& leftOut, const QString& fileName);

// Opens the message, window-modal over the window, when something was left out; true when it opened it.
bool showLeftOutOfImportMessage(const LeftOutOfImport& leftOut, const QString& fileName, QWidget* window);

// The same for the clips a current document's reading skipped.
QString skippedClipsText(const Orbel::MotionFramework::SkippedClips& skipped, const QString& fileName);
bool showSkippedClipsMessage(const Orbel::MotionFramework::SkippedClips& skipped, const QString& fileName,
                             QWidget* window);
