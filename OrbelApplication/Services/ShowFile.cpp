/*
 * Forwards to the platform's file manager call and reduces its answer to a yes or no.
 */
#include "OrbelApplication/Services/ShowFile.h"

#include "Platform/FileManager/FileManager.h"

#include <QString>

namespace Orbel::Application::Services {

void ShowFile(const QString& path, std::function<void(bool shown)> done)
{
    // An empty std::function throws when called, so without a listener no callback is passed on.
    if (!done) {
        Kinemora::Platform::showFileInFileManager(path);
        return;
    }
    Kinemora::Platform::showFileInFileManager(path, [done = std::move(done)](Kinemora::Platform::FileShownBy way) {
        done(way != Kinemora::Platform::FileShownBy::Nothing);
    });
}

} // namespace Orbel::Application::Services
