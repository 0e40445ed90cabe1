/*
 * Turns the given paths into a flat file list, in the order given, and compares paths by file name
 * alone for sorting.
 */
#include "Kinemora/Window/DroppedFiles.h"

#include <QDirIterator>
#include <QFileInfo>

QStringList expandFiles(const QStringList& paths)
{
    QStringList files;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.exists() || info.isHidden())
            continue;
        if (info.isDir()) {
            QDirIterator entries(path, QDirIterator::Subdirectories);
            while (entries.hasNext()) {
                entries.next();
                const QFileInfo entry = entries.fileInfo();
                // A QDirIterator without filters also returns these two, which would list a folder
                // again as its own entry.
                if (entry.fileName() == QLatin1String(".") || entry.fileName() == QLatin1String(".."))
                    continue;
                if (entry.isReadable() && !entry.isHidden())
                    files.append(entry.filePath());
            }
        } else if (info.isReadable()) {
            files.append(path);
        }
    }
    return files;
}

bool lastPathComponentCaseInsensitiveLessThan(const QString& first, const QString& second)
{
    // Folders do not count: /z/a.jpg comes before /a/B.jpg, and names that differ only in case are
    // equal.
    return QFileInfo(first).fileName().toLower() < QFileInfo(second).fileName().toLower();
}
