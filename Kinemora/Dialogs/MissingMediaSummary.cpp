/*
 * Sorts the paths, shows the first few file names and, if some are left out, counts them and lists
 * all paths as details.
 */
#include "Kinemora/Dialogs/MissingMediaSummary.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

MissingMediaSummary summarizeMissingMedia(const QStringList& paths)
{
    QStringList sorted = paths;
    // Only identical paths are merged; files of the same name in different folders each keep a
    // line.
    sorted.removeDuplicates();
    // By file name first, as the names are shown, then by folder.
    std::sort(sorted.begin(), sorted.end(), [](const QString& left, const QString& right) {
        const int byName = QFileInfo(left).fileName().localeAwareCompare(QFileInfo(right).fileName());
        return byName != 0 ? byName < 0 : left.localeAwareCompare(right) < 0;
    });
    QStringList names;
    for (const QString& path : sorted.mid(0, MissingMediaSummaryNames))
        names.append(QFileInfo(path).fileName());
    MissingMediaSummary summary;
    // Counted before the closing line joins the names. Seven different paths give five names, "and
    // 2 more" and seven lines of details; five or fewer give 0 here and no details.
    const int leftOut = sorted.size() - names.size();
    if (leftOut > 0) {
        names.append(QCoreApplication::translate("MissingMediaSummary", "and %n more", nullptr, leftOut));
        summary.details = sorted.join(QLatin1Char('\n'));
    }
    summary.names = names.join(QLatin1Char('\n'));
    return summary;
}
