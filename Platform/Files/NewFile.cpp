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

} // namespace

NewFile createNewFile(const QString& preferredPath, const QString& uniqueStem, const QString& uniqueSuffix,
                      unsigned int mode)
{
    NewFile made;
    QString path = preferredPath;
    for (int attempt = 0; attempt <= uniqueNameAttempts; ++attempt) {
        if (attempt > 0)
            path = uniqueStem + randomLetters() + uniqueSuffix;
        made.descriptor = openNew(path, mode);
        if (made.descriptor >= 0) {
            made.path = path;
            return made;
        }
        made.error = errno;
        if (made.error != EEXIST)
            return made;
    }
    return made;
}

} // namespace Kinemora::Platform
