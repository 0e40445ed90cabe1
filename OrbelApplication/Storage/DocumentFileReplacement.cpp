#include "OrbelApplication/Storage/DocumentFileReplacement.h"

#include "Platform/Files/FileIdentity.h"
#include "Platform/Files/NewFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orbel::Application {

namespace {

std::atomic<WriteFunction> s_document_write{nullptr};
std::atomic<RenamedFunction> s_document_renamed{nullptr};

QString failure(const char* action, int error_number)
{
    return QCoreApplication::translate("BaseDocumentWindow", "Could not %1: %2.")
        .arg(QString::fromLatin1(action), QString::fromLocal8Bit(std::strerror(error_number)));
}

// The temporary name when nobody has it, else a unique name of the same form: never someone else's file.
struct TemporaryNames {
    QString preferred;
    QString unique_stem;
    QString unique_suffix;
};

TemporaryNames temporaryNames(const QString& path)
{
    const QFileInfo info(path);
    return {documentTemporaryPath(path), info.dir().filePath(info.completeBaseName() + QStringLiteral("~")),
            QStringLiteral(".") + info.suffix()};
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

RenamedFunction setDocumentRenamedFunction(RenamedFunction renamed)
{
    return s_document_renamed.exchange(renamed);
}

QString documentFileTarget(const QString& path)
{
    QString target = path;
    // Bounded like the system's own following of links.
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = info.symLinkTarget();
    }
    return target;
}

QString replaceDocumentFile(const QString& path, const QByteArray& bytes, const TemporaryMade& temporary_made)
{
    // A link stays a link: the file it leads to is the document, and its folder takes the temporary file.
    const QString target = documentFileTarget(path);
    const QByteArray name = QFile::encodeName(target);
    const TemporaryNames names = temporaryNames(target);
    // Written unnamed where the file system allows it, so a crash before the name leaves nothing; the
    // identity is announced before the file has a name or a byte.
    Kinemora::Platform::NewFile made = Kinemora::Platform::createUnnamedFile(QFileInfo(target).absolutePath());
    const bool unnamed = made.descriptor >= 0;
    if (!unnamed && Kinemora::Platform::unnamedFilesUnsupported(made.error))
        made = Kinemora::Platform::createNewFile(names.preferred, names.unique_stem, names.unique_suffix);
    if (made.descriptor < 0)
        return failure("create the temporary file", made.error);
    const int descriptor = made.descriptor;
    QByteArray temporary = QFile::encodeName(made.path);
    auto fail = [&](const char* action, int error_number) {
        ::close(descriptor);
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
        return failure(action, error_number);
    };
    if (temporary_made) {
        if (const auto identity = Kinemora::Platform::fileIdentity(descriptor))
            temporary_made(unnamed ? names.preferred : made.path, *identity);
    }
    // The new version keeps the permissions of the one it replaces.
    struct stat previous;
    if (::stat(name.constData(), &previous) == 0 && ::fchmod(descriptor, previous.st_mode & 07777) != 0)
        return fail("keep the document's permissions", errno);
    if (const int error_number = writeAll(descriptor, bytes.constData(), bytes.size(), s_document_write.load()))
        return fail("write the document", error_number);
    if (::fsync(descriptor) != 0)
        return fail("write the document to the disk", errno);
    if (unnamed) {
        if (const int error_number =
                Kinemora::Platform::nameUnnamedFile(made, names.preferred, names.unique_stem, names.unique_suffix))
            return fail("name the temporary file", error_number);
        temporary = QFile::encodeName(made.path);
    }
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
    if (const RenamedFunction renamed = s_document_renamed.load())
        renamed();
    // The document is in place; a folder that cannot be synced only delays its durability.
    syncFolderOf(name);
    return QString();
}

} // namespace Orbel::Application
