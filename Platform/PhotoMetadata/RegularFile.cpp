#include "Platform/PhotoMetadata/RegularFile.h"

#include <QFileInfo>

namespace Kinemora::Platform {

bool isRegularFile(const QString& path)
{
    // Qt reads the file type from stat(), which never opens the file.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace Kinemora::Platform
