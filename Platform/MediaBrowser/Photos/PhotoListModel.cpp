/*
 * Sorts and filters a QFileSystemModel down to the files of one folder and adds their thumbnails.
 * setFolder and setNameFilter change what filterAcceptsRow compares with, so both invalidate the
 * filter. When a view asks for a decoration, data() queries the ThumbnailLoader and answers with a
 * generic icon until the decode ends; thumbnailFinished then emits dataChanged, and the view asks
 * again. Indexes from callers belong to this proxy and are mapped to the source before the file
 * model sees them.
 */
#include "Platform/MediaBrowser/Photos/PhotoListModel.h"

#include "Platform/MediaBrowser/FileUrlMimeData.h"
#include "Platform/MediaBrowser/MediaFileTypes.h"
#include "Platform/MediaBrowser/NaturalNameOrder.h"
#include "Platform/MediaBrowser/Photos/GenericIcons.h"
#include "Platform/MediaBrowser/Photos/ThumbnailLoader.h"

#include <QDir>
#include <QFileSystemModel>
#include <QMimeData>
#include <QPixmap>

#include <algorithm>
#include <vector>

namespace Kinemora::Platform {

PhotoListModel::PhotoListModel(int thumbnailEdge, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_files(new QFileSystemModel(this))
    , m_thumbnails(new ThumbnailLoader(thumbnailEdge, this))
{
    // Folders are listed whatever their names, so the path down to the shown folder stays in the model;
    // the rows of the shown folder are files only (filterAcceptsRow).
    m_files->setFilter(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot);
    m_files->setNameFilters(photoNameFilters());
    // Files that match no name filter are hidden; by default they would be listed but disabled.
    m_files->setNameFilterDisables(false);
    m_files->setReadOnly(true);
    setSourceModel(m_files);
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
    connect(m_thumbnails, &ThumbnailLoader::thumbnailFinished, this, &PhotoListModel::thumbnailFinished);
}

PhotoListModel::~PhotoListModel() = default;

void PhotoListModel::setFolder(const QString& path)
{
    m_folder = QDir::cleanPath(path);
    m_files->setRootPath(m_folder);
    invalidateFilter();
}

QModelIndex PhotoListModel::folderIndex() const
{
    if (m_folder.isEmpty())
        return {};
    return mapFromSource(m_files->index(m_folder));
}

void PhotoListModel::setNameFilter(const QString& text)
{
    if (text == m_nameFilter)
        return;
    m_nameFilter = text;
    invalidateFilter();
}

QString PhotoListModel::filePath(const QModelIndex& index) const
{
    return m_files->filePath(mapToSource(index));
}

bool PhotoListModel::isFileRow(const QModelIndex& index) const
{
    const QModelIndex source = mapToSource(index);
    // A file row sits directly in the shown folder; that folder's ancestors and their other
    // entries, which the filter lets through, do not count.
    return source.isValid() && !m_folder.isEmpty() && source.parent() == m_files->index(m_folder)
        && !m_files->isDir(source);
}

bool PhotoListModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Rows outside the shown folder pass untested: a proxy drops everything below a rejected row,
    // so hiding an ancestor would leave folderIndex() invalid.
    if (m_folder.isEmpty() || sourceParent != m_files->index(m_folder))
        return true;
    const QModelIndex source = m_files->index(sourceRow, 0, sourceParent);
    if (m_files->isDir(source))
        return false;
    return m_nameFilter.isEmpty() || m_files->fileName(source).contains(m_nameFilter, Qt::CaseInsensitive);
}

bool PhotoListModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return namesNaturallyBefore(m_files->fileName(left), m_files->fileName(right));
}

QVariant PhotoListModel::data(const QModelIndex& index, int role) const
{
    if ((role != Qt::DecorationRole && role != ThumbnailStateRole) || index.column() != 0 || !isFileRow(index))
        return QSortFilterProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QString path = m_files->filePath(source);
    if (isVideoFile(path)) {
        if (role == ThumbnailStateRole)
            return static_cast<int>(ThumbnailState::Video);
        return genericVideoIcon(m_thumbnails->edge());
    }
    // The modification time is part of the loader's key, so a picture saved again is decoded anew.
    const QDateTime modified = m_files->lastModified(source);
    if (role == ThumbnailStateRole) {
        // Asking for the state queues no decode; only the decoration role below does.
        switch (m_thumbnails->state(path, modified)) {
        case ThumbnailLoader::State::Ready:
            return static_cast<int>(ThumbnailState::Ready);
        case ThumbnailLoader::State::Failed:
            return static_cast<int>(ThumbnailState::Failed);
        case ThumbnailLoader::State::Waiting:
            break;
        }
        return static_cast<int>(ThumbnailState::Waiting);
    }
    const QPixmap thumbnail = m_thumbnails->thumbnail(path, modified);
    if (thumbnail.isNull())
        return genericPhotoIcon(m_thumbnails->edge());
    return thumbnail;
}

QStringList PhotoListModel::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

QMimeData* PhotoListModel::mimeData(const QModelIndexList& indexes) const
{
    std::vector<QModelIndex> files;
    for (const QModelIndex& index : indexes) {
        if (index.column() == 0 && isFileRow(index))
            files.push_back(index);
    }
    // The remaining indexes share one parent, so row numbers alone order them: rows selected as 5,
    // 2, 9 are dragged as 2, 5, 9.
    std::sort(files.begin(), files.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList paths;
    for (const QModelIndex& index : files)
        paths << filePath(index);
    return fileUrlMimeData(paths);
}

void PhotoListModel::thumbnailFinished(const QString& path)
{
    // A file that the name filter has hidden meanwhile maps to an invalid index, and nothing is
    // announced for it.
    const QModelIndex index = mapFromSource(m_files->index(path));
    if (index.isValid())
        emit dataChanged(index, index, {Qt::DecorationRole, ThumbnailStateRole});
}

} // namespace Kinemora::Platform
