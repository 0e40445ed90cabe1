#include "Platform/Files/NewFile.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace Kinemora::Platform {

namespace {

constexpr int uniqueNameAttempts = 100;

// Fails with EEXIST when anything has the name, a link leading nowhere too.
int openNew(const QString& path, unsigned int mode)
{
    return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

QString randomLetters()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < 6; ++i)
        text += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return text;
}

// Tries the preferred name, then names of the unique form, while the name is taken; the last errno, or 0.
template <typename Attempt>
int tryNames(const QString& preferredPath, const QString& uniqueStem, const QString& uniqueSuffix, Attempt attempt)
{
    int error = EEXIST;
    for (int count = 0; count <= uniqueNameAttempts && error == EEXIST; ++count)
        error = attempt(count == 0 ? preferredPath : uniqueStem + randomLetters() + uniqueSuffix);
    return error;
}

} // namespace

NewFile createNewFile(const QString& preferredPath, const QString& uniqueStem, const QString& uniqueSuffix,
                      unsigned int mode)
{
    NewFile made;
    made.error = tryNames(preferredPath, uniqueStem, uniqueSuffix, [&](const QString& path) {
        made.descriptor = openNew(path, mode);
        if (made.descriptor < 0)
            return errno;
        made.path = path;
        return 0;
    });
    return made;
}

NewFile createUnnamedFile(const QString& folder, unsigned int mode)
{
    NewFile made;
    made.descriptor = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (made.descriptor < 0)
        made.error = errno;
    return made;
}

bool unnamedFilesUnsupported(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

int nameUnnamedFile(NewFile& file, const QString& preferredPath, const QString& uniqueStem, const QString& uniqueSuffix)
{
    // linkat with AT_EMPTY_PATH needs a privilege; the descriptor's entry in /proc does not.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.descriptor);
    return tryNames(preferredPath, uniqueStem, uniqueSuffix, [&](const QString& path) {
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_FOLLOW) != 0)
            return errno;
        file.path = path;
        return 0;
    });
}

} // namespace Kinemora::Platform
