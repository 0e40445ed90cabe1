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

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maximumBytes)
{
    if (path.isEmpty() || maximumBytes < 0)
        return std::nullopt;
    // Opening without blocking returns at once even for a FIFO; the type is then checked on what was opened.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<QByteArray> result;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= maximumBytes
        && status.st_size < std::numeric_limits<int>::max()) {
        // One byte more than allowed shows a file that grew since fstat.
        QByteArray bytes(static_cast<int>(std::min<qint64>(status.st_size, maximumBytes) + 1), Qt::Uninitialized);
        qint64 filled = 0;
        bool failed = false;
        while (filled < bytes.size()) {
            const ssize_t count =
                ::read(descriptor, bytes.data() + filled, static_cast<std::size_t>(bytes.size() - filled));
            if (count < 0 && errno == EINTR)
                continue;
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
