#pragma once
// Checked POSIX writes shared by the files that must reach the disk whole: the recovery log and the
// document files. Each returns 0 on success, else the error number.
// Thread contract: thread-safe (no state).
#include <QtGlobal>

class QByteArray;

namespace Orbel::Application {

using WriteFunction = long (*)(int descriptor, const void* bytes, unsigned long size);

// Writes every byte, going on after a short write or an interruption; write is ::write unless given.
int writeAll(int descriptor, const char* bytes, qint64 size, WriteFunction write = nullptr);
// Makes a rename in the folder of the (encoded) path durable; a failure leaves the file itself intact.
int syncFolderOf(const QByteArray& path);

} // namespace Orbel::Application
