#pragma once
// The user's Pictures and Music folders for a test: written to the XDG user-folders file of the test
// process's private configuration folder, where QStandardPaths reads them.
#include <QString>

namespace Kinemora::Testing {

void setUserFolders(const QString& pictures, const QString& music);

} // namespace Kinemora::Testing
