/*
 * Fills a FileIdentity from stat for a path or fstat for a descriptor, through one conversion, so
 * that both results compare.
 */
#include "Platform/Files/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

namespace Kinemora::Platform {

namespace {

FileIdentity identityOf(const struct stat& status)
{
    FileIdentity identity;
    identity.device = quint64(status.st_dev);
    identity.inode = quint64(status.st_ino);
    identity.size = qint64(status.st_size);
    // Widened to 64 bits before multiplying: 2 seconds and 5 nanoseconds give 2000000005.
    identity.modified = qint64(status.st_mtim.tv_sec) * 1000000000 + qint64(status.st_mtim.tv_nsec);
    return identity;
}

} // namespace

std::optional<FileIdentity> fileIdentity(const QString& path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return identityOf(status);
}

// Still answers for the opened file after its path has been renamed or replaced.
std::optional<FileIdentity> fileIdentity(int descriptor)
{
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        return std::nullopt;
    return identityOf(status);
}

} // namespace Kinemora::Platform
