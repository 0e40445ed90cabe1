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

// A descriptor open for reading on the regular file at path (the caller closes it), and its size; -1 for
// anything else, opened without blocking as readRegularFile does.
int openRegularFile(const QString& path, qint64& size);
// read(2) that goes on after an interruption: the bytes read, 0 at the end, -1 on an error.
long readSome(int descriptor, char* data, long size);

} // namespace Kinemora::Platform
