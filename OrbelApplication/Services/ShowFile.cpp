#include "OrbelApplication/Services/ShowFile.h"

#include "Platform/FileManager/FileManager.h"

#include <QString>

namespace Orbel::Application::Services {

void ShowFile(const QString& path)
{
    Kinemora::Platform::showFileInFileManager(path);
}

} // namespace Orbel::Application::Services
