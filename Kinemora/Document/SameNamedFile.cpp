/*
 * Joins the last path component of a missing file's local URL to the chosen folder, so /old/a.mov
 * with the folder /new gives /new/a.mov.
 */
#include "Kinemora/Document/SameNamedFile.h"

#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <QDir>
#include <QFileInfo>

QString sameNamedFileInFolder(const QString& folder, const Orbel::Foundation::URL& missing)
{
    if (!missing.isLocalFileURL())
        return QString();
    const QString name = QFileInfo(Orbel::Foundation::getQString(missing.localFile())).fileName();
    // A path ending in a slash has an empty file name; joining that would give back the folder
    // itself as if it were the file.
    if (name.isEmpty())
        return QString();
    return QDir(folder).filePath(name);
}
