#pragma once
// Showing a file in the desktop's file manager: the org.freedesktop.FileManager1 service of the session
// bus is asked to show it selected; when no such service answers (or there is no session bus), the
// file's folder is opened through the desktop's handler for folders. Main thread only.
#include <functional>

class QString;

namespace Kinemora::Platform {

enum class FileShownBy {
    FileManager, // the file manager service answered
    OpeningFolder, // its folder was handed to the desktop's handler
    Nothing, // the folder could not be handed over either
};

// Returns at once; the answer of the bus comes through the event loop, and `done`, when given, then
// hears which way was taken. An empty path does nothing (and `done` is not called).
void showFileInFileManager(const QString& path, std::function<void(FileShownBy)> done = {});

} // namespace Kinemora::Platform
