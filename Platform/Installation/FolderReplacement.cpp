/*
 * Swaps one program folder for another by renames and, separately, fills the new folder with what
 * only the old one holds. carryOverEntries reads target and writes into replacement, so it has to
 * run before replaceFolder renames both away. When carryOverEntries returns false, the entries
 * copied so far stay in replacement.
 */
#include "Platform/Installation/FolderReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include <unistd.h>

namespace Kinemora::Platform {

namespace {

bool renameOnDisk(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

bool replaceFolder(const QString& target, const QString& replacement, const QString& sideName,
                   const RenameFolder& rename)
{
    const RenameFolder& move = rename ? rename : RenameFolder(renameOnDisk);
    // QFileInfo::exists follows links, so a link whose target is gone counts as absent; isSymLink
    // catches that one.
    if (sideName.isEmpty() || QFileInfo::exists(sideName) || QFileInfo(sideName).isSymLink())
        return false;
    if (!move(target, sideName))
        return false;
    if (!move(replacement, target)) {
        // A rename either happens or changes nothing: the old folder simply goes back.
        move(sideName, target);
        return false;
    }
    QDir(sideName).removeRecursively();
    return true;
}

bool carryOverEntries(const QString& target, const QString& replacement)
{
    // QDir::System keeps links whose target is gone in the listing, which would otherwise drop
    // them.
    const QFileInfoList entries =
        QDir(target).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString into = QDir(replacement).filePath(entry.fileName());
        const QFileInfo present(into);
        if (present.exists() || present.isSymLink()) {
            // What the replacement ships wins; inside a folder both hold, the rest is carried over.
            if (entry.isDir() && !entry.isSymLink() && present.isDir() && !present.isSymLink()
                && !carryOverEntries(entry.filePath(), into))
                return false;
            continue;
        }
        if (entry.isSymLink()) {
            const QByteArray link = QFile::encodeName(entry.filePath());
            QByteArray text(4096, '\0');
            const ssize_t length = ::readlink(link.constData(), text.data(), size_t(text.size()));
            // readlink cuts a longer target without an error, so a result that fills all 4096
            // bytes may be incomplete and counts as failed; 4095 bytes is the longest target
            // carried over.
            if (length < 0 || length >= text.size()
                || ::symlink(text.left(int(length)).constData(), QFile::encodeName(into).constData()) != 0)
                return false;
        } else if (entry.isDir()) {
            if (!QDir().mkdir(into) || !QFile::setPermissions(into, entry.permissions())
                || !carryOverEntries(entry.filePath(), into))
                return false;
        } else if (!entry.isFile() || !QFile::copy(entry.filePath(), into)) {
            // Sockets, pipes and device files end here, as does a file that could not be copied.
            return false;
        }
    }
    return true;
}

} // namespace Kinemora::Platform
