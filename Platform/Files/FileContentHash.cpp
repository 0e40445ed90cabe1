#include "Platform/Files/FileContentHash.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kinemora::Platform {

std::optional<QByteArray> fileContentHash(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    // Opened without blocking, so that a FIFO in the file's place is refused instead of waited on.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<QByteArray> result;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        QByteArray block(1 << 16, Qt::Uninitialized);
        for (;;) {
            const ssize_t count = ::read(descriptor, block.data(), static_cast<std::size_t>(block.size()));
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                break;
            if (count == 0) {
                result = hash.result().toHex();
                break;
            }
            hash.addData(block.constData(), static_cast<int>(count));
        }
    }
    ::close(descriptor);
    return result;
}

} // namespace Kinemora::Platform
