/*
 * Sorts document paths into kinds by suffix and works out the path to save under, from the text of
 * the path without opening the file.
 */
#include "Kinemora/Shell/DocumentReading.h"

#include <QDir>
#include <QFileInfo>

DocumentFileKind documentFileKindOfPath(const QString& path)
{
    // The suffix is the text after the last dot: "trip.old.knm4" gives Legacy, and "trip.KNM4"
    // gives Unknown.
    const QString suffix = QFileInfo(path).suffix();
    for (const char* current : {"knm53", "knm52", "knm5", "knm45"})
        if (suffix == QLatin1String(current))
            return DocumentFileKind::Current;
    if (suffix == QLatin1String("knm41"))
        return DocumentFileKind::KeyedArchiveOrCurrent;
    if (suffix == QLatin1String("knm4"))
        return DocumentFileKind::Legacy;
    if (suffix == QLatin1String("rlf"))
        return DocumentFileKind::RecoveryLog;
    return DocumentFileKind::Unknown;
}

QString savePathOfReadDocument(const QString& path, DocumentFileKind kind)
{
    const char* suffix = nullptr;
    switch (kind) {
    case DocumentFileKind::Current:
        suffix = "knm53";
        break;
    case DocumentFileKind::KeyedArchiveOrCurrent:
    case DocumentFileKind::Legacy:
        suffix = "knm45";
        break;
    case DocumentFileKind::RecoveryLog:
    case DocumentFileKind::Unknown:
        return path;
    }
    const QFileInfo file(path);
    // completeBaseName drops only the last suffix, so "my.trip.knm4" becomes "my.trip.knm45" in
    // the same folder, as an absolute path.
    return file.dir().absoluteFilePath(file.completeBaseName() + QLatin1Char('.') + QLatin1String(suffix));
}
