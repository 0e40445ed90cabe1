/*
 * Wraps write and fsync so that failures come back as errno values, with short writes and
 * interruptions handled in a loop.
 */
#include "OrbelApplication/Storage/FileWrites.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace Orbel::Application {

int writeAll(int descriptor, const char* bytes, qint64 size, WriteFunction write)
{
    while (size > 0) {
        const long written = write ? write(descriptor, bytes, static_cast<unsigned long>(size))
                                   : ::write(descriptor, bytes, static_cast<size_t>(size));
        if (written < 0) {
            // Interrupted before a byte was taken: the same bytes are tried again.
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A device that takes nothing would loop for ever.
        if (written == 0)
            return ENOSPC;
        // After a short write, say 300 of 1000 bytes, the next turn starts at byte 300 with 700
        // left.
        bytes += written;
        size -= written;
    }
    return 0;
}

int syncFolderOf(const QByteArray& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    // errno is saved here because close may overwrite it.
    const int result = ::fsync(descriptor) == 0 ? 0 : errno;
    ::close(descriptor);
    return result;
}

} // namespace Orbel::Application
