#include "Kinemora/Dialogs/UniqueFileInDirectory.h"

#include <QDir>
#include <QFileInfo>

QString UniqueFileInDirectory(const QString& name, const QDir& folder)
{
    const QFileInfo wanted(name);
    QString candidate = folder.absoluteFilePath(name);
    for (int counter = 1; QFileInfo::exists(candidate); ++counter)
        candidate = folder.absoluteFilePath(
            QStringLiteral("%1_%2.%3").arg(wanted.completeBaseName(), QString::number(counter), wanted.suffix()));
    return candidate;
}
