#include "OrbelApplication/Storage/DocumentFileReplacement.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orbel::Application {

namespace {

std::atomic<WriteFunction> s_document_write{nullptr};

QString failure(const char* action, int error_number)
{
    return QCoreApplication::translate("BaseDocumentWindow", "Could not %1: %2.")
        .arg(QString::fromLatin1(action), QString::fromLocal8Bit(std::strerror(error_number)));
}

// Opens the Part's temporary name when nobody has it, else a unique name of the same form.
int openTemporary(const QString& path, QByteArray& temporary)
{
    temporary = QFile::encodeName(documentTemporaryPath(path));
    const int descriptor = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST)
        return descriptor;
    // Someone else's file has that name: never write over it.
    const QFileInfo info(path);
    const QByteArray suffix = QFile::encodeName(QStringLiteral(".") + info.suffix());
    temporary = QFile::encodeName(info.dir().filePath(info.completeBaseName() + QStringLiteral("~XXXXXX"))) + suffix;
    return ::mkostemps(temporary.data(), suffix.size(), O_CLOEXEC);
}

} // namespace

QString documentTemporaryPath(const QString& path)
{
    const QFileInfo info(path);
    return info.dir().filePath(QStringLiteral("%2~.%3").arg(info.completeBaseName(), info.suffix()));
}

WriteFunction setDocumentWriteFunction(WriteFunction write)
{
    return s_document_write.exchange(write);
}

QString replaceDocumentFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    QByteArray temporary;
    const int descriptor = openTemporary(path, temporary);
    if (descriptor < 0)
        return failure("create the temporary file", errno);
    auto fail = [&](const char* action, int error_number) {
        ::close(descriptor);
        ::unlink(temporary.constData());
        return failure(action, error_number);
    };
    // The new version keeps the permissions of the one it replaces.
    struct stat previous;
    if (::stat(name.constData(), &previous) == 0)
        ::fchmod(descriptor, previous.st_mode & 07777);
    if (const int error_number = writeAll(descriptor, bytes.constData(), bytes.size(), s_document_write.load()))
        return fail("write the document", error_number);
    if (::fsync(descriptor) != 0)
        return fail("write the document to the disk", errno);
    if (::close(descriptor) != 0) {
        const int error_number = errno;
        ::unlink(temporary.constData());
        return failure("write the document", error_number);
    }
    // rename(2) replaces the previous version in one step: the name never goes missing.
    if (::rename(temporary.constData(), name.constData()) != 0) {
        const int error_number = errno;
        ::unlink(temporary.constData());
        return failure("replace the previous version", error_number);
    }
    // The document is in place; a folder that cannot be synced only delays its durability.
    syncFolderOf(name);
    return QString();
}

} // namespace Orbel::Application
