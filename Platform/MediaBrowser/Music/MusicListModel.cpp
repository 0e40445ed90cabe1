/*
 * Holds one row per audio file in natural name order, with a hash from path to row beside it.
 * setFiles rebuilds both together, and setTags finds its row through the hash, so tags that arrive
 * later reach the right file. A drag goes the other way, from selected cells to rows to paths.
 */
#include "Platform/MediaBrowser/Music/MusicListModel.h"

#include "Platform/MediaBrowser/FileUrlMimeData.h"
#include "Platform/MediaBrowser/NaturalNameOrder.h"

#include <QFileInfo>
#include <QList>
#include <QMimeData>
#include <QStandardItem>

#include <algorithm>
#include <cmath>
#include <set>

namespace Kinemora::Platform {

namespace {

// Rounds to whole seconds before splitting them: 125.6 becomes 126 and gives "2:06". Hours stay in
// the minutes, so 3600 gives "60:00".
QString durationText(double seconds)
{
    const auto whole = static_cast<long long>(std::lround(seconds));
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

MusicListModel::MusicListModel(QObject* parent)
    : QStandardItemModel(0, ColumnCount, parent)
{
    setHorizontalHeaderLabels({tr("Name"), tr("Artist"), tr("Duration")});
}

void MusicListModel::setFiles(const QStringList& paths)
{
    QStringList sorted = paths;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        const int order = compareNamesNaturally(QFileInfo(a).fileName(), QFileInfo(b).fileName());
        // Files of the same name in two folders are ordered by path, so the result does not depend
        // on the order they were listed in.
        return order != 0 ? order < 0 : a < b;
    });
    // Unlike clear(), removeRows leaves the header labels in place.
    removeRows(0, rowCount());
    m_rows.clear();
    for (const QString& path : sorted) {
        QList<QStandardItem*> row;
        for (int column = 0; column < ColumnCount; ++column) {
            auto item = new QStandardItem;
            item->setEditable(false);
            item->setData(path, PathRole);
            row << item;
        }
        row[NameColumn]->setText(QFileInfo(path).fileName());
        row[NameColumn]->setToolTip(path);
        row[DurationColumn]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Read before appendRow, rowCount() is the index the new row is about to get. The stored
        // numbers hold only while rows are not moved or sorted.
        m_rows.insert(path, rowCount());
        appendRow(row);
    }
}

int MusicListModel::rowOf(const QString& path) const
{
    return m_rows.value(path, -1);
}

void MusicListModel::setTags(const QString& path, const QString& artist, double seconds)
{
    const int row = rowOf(path);
    // Tags for a path that is not in the present list are ignored.
    if (row < 0)
        return;
    item(row, ArtistColumn)->setText(artist);
    if (seconds >= 0) {
        item(row, DurationColumn)->setText(durationText(seconds));
        item(row, DurationColumn)->setData(seconds, SecondsRole);
    }
}

QStringList MusicListModel::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

QMimeData* MusicListModel::mimeData(const QModelIndexList& indexes) const
{
    // Selecting a whole row gives one index per column; the set reduces them to one row, and its
    // ordering gives the paths in row order, however they were selected.
    std::set<int> rows;
    for (const QModelIndex& index : indexes) {
        if (index.isValid())
            rows.insert(index.row());
    }
    QStringList paths;
    for (int row : rows)
        paths << item(row, NameColumn)->data(PathRole).toString();
    return fileUrlMimeData(paths);
}

} // namespace Kinemora::Platform
