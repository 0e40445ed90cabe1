#pragma once
// Media files are opened only when they are regular files: opening a FIFO blocks until another process
// writes to it, and a device such as /dev/zero never ends.
#include <QString>

namespace Kinemora::Platform {

// The path names a regular file, or a link to one.
bool isRegularFile(const QString& path);

} // namespace Kinemora::Platform
