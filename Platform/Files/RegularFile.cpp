#include "Platform/Files/RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kinemora::Platform {

bool isRegularFile(const QString& path)
{
    // Qt reads the file type from stat(), which never opens the file.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

int openRegularFile(const QString& path, qint64& size)
{
    if (path.isEmpty())
        return -1;
    // Opening without blocking returns at once even for a FIFO; the type is then checked on what was opened.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return -1;
    }
    size = status.st_size;
    return descriptor;
}

long readSome(int descriptor, char* data, long size)
{
    for (;;) {
        const ssize_t count = ::read(descriptor, data, static_cast<std::size_t>(size));
        if (count >= 0 || errno != EINTR)
            return static_cast<long>(count);
    }
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maximumBytes)
{
    if (maximumBytes < 0)
        return std::nullopt;
    qint64 size = 0;
    const int descriptor = openRegularFile(path, size);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<QByteArray> result;
    if (size <= maximumBytes && size < std::numeric_limits<int>::max()) {
        // One byte more than allowed shows a file that grew since fstat.
        QByteArray bytes(static_cast<int>(std::min<qint64>(size, maximumBytes) + 1), Qt::Uninitialized);
        qint64 filled = 0;
        bool failed = false;
        while (filled < bytes.size()) {
            const long count = readSome(descriptor, bytes.data() + filled, static_cast<long>(bytes.size() - filled));
            if (count < 0) {
                failed = true;
                break;
            }
            if (count == 0)
                break;
            filled += count;
        }
        if (!failed && filled <= maximumBytes) {
            bytes.truncate(static_cast<int>(filled));
            result = std::move(bytes);
        }
    }
    ::close(descriptor);
    return result;
}

} // namespace Kinemora::Platform
