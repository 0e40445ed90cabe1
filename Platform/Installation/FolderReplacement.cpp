#include "Platform/Installation/FolderReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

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

} // namespace Kinemora::Platform
