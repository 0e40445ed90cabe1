/*
 * Takes only the last component of a path and tests for it on disk in another folder.
 */
#include "Kinemora/Dialogs/SameNamedFile.h"

#include <QDir>
#include <QFileInfo>

QString sameNamedFileIn(const QDir& folder, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // An empty name would resolve to the folder itself, which exists and would pass as a match.
    if (name.isEmpty())
        return QString();
    const QString candidate = folder.absoluteFilePath(name);
    return QFileInfo::exists(candidate) ? candidate : QString();
}
