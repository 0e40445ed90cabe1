#include "Platform/Files/FileContentHash.h"

#include "Platform/Files/RegularFile.h"

#include <QCryptographicHash>

#include <unistd.h>

namespace Kinemora::Platform {

std::optional<QByteArray> fileContentHash(const QString& path)
{
    // Opened without blocking, so that a FIFO in the file's place is refused instead of waited on.
    qint64 size = 0;
    const int descriptor = openRegularFile(path, size);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<QByteArray> result;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        const long count = readSome(descriptor, block.data(), static_cast<long>(block.size()));
        if (count < 0)
            break;
        if (count == 0) {
            result = hash.result().toHex();
            break;
        }
        hash.addData(block.constData(), static_cast<int>(count));
    }
    ::close(descriptor);
    return result;
}

} // namespace Kinemora::Platform
