#pragma once
// Media files are opened only when they are regular files: opening a FIFO blocks until another process
// writes to it, and a device such as /dev/zero never ends.
// Thread contract: thread-safe.
#include <QByteArray>
#include <QString>

#include <optional>

namespace Kinemora::Platform {

// The path names a regular file, or a link to one.
bool isRegularFile(const QString& path);

// The whole content of the regular file at path, when it holds at most maximumBytes; nothing for a
// missing or unreadable file, a FIFO, a device or a directory, or a longer file. Never blocks on a FIFO,
// even one put in the file's place after a check.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maximumBytes);

} // namespace Kinemora::Platform
