#include "Kinemora/Dialogs/UniqueFileInDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>

namespace {

// Enough for every copy of one name a folder holds in practice; past it the folder is refused as full.
constexpr int uniqueFileAttempts = 10000;

QString countedFileName(const QFileInfo& wanted, int counter)
{
    return QStringLiteral("%1_%2.%3").arg(wanted.completeBaseName(), QString::number(counter), wanted.suffix());
}

} // namespace

QString UniqueFileInDirectory(const QString& name, const QDir& folder)
{
    const QFileInfo wanted(name);
    QString candidate = folder.absoluteFilePath(name);
    for (int counter = 1; QFileInfo::exists(candidate); ++counter)
        candidate = folder.absoluteFilePath(countedFileName(wanted, counter));
    return candidate;
}

Kinemora::Platform::NewFile CreateUniqueFileInDirectory(const QString& name, const QDir& folder)
{
    const QFileInfo wanted(name);
    Kinemora::Platform::NewFile made;
    made.error = EEXIST;
    for (int counter = 0; counter <= uniqueFileAttempts && made.error == EEXIST; ++counter) {
        const QString candidate = folder.absoluteFilePath(counter == 0 ? name : countedFileName(wanted, counter));
        // O_EXCL fails on anything at the name, a link leading nowhere too.
        made.descriptor =
            ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (made.descriptor >= 0) {
            made.path = candidate;
            made.error = 0;
        } else {
            made.error = errno;
        }
    }
    return made;
}
