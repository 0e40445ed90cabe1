#pragma once
// The pictures and movies of one folder, filtered by name, with their thumbnails as decorations, in the
// order of their names (NaturalNameOrder.h).
// Thread contract: main thread only.
#include <QSortFilterProxyModel>
#include <QString>

class QFileSystemModel;

namespace Kinemora::Platform {

class ThumbnailLoader;

class PhotoListModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    // Of a file row's decoration.
    enum class ThumbnailState { Waiting, Ready, Failed, Video };
    static constexpr int ThumbnailStateRole = Qt::UserRole + 40;

    explicit PhotoListModel(int thumbnailEdge, QObject* parent = nullptr);
    ~PhotoListModel() override;

    // Lists the files of the folder (read in the background; rows arrive as they are read).
    void setFolder(const QString& path);
    QString folder() const { return m_folder; }
    // The index whose children are the folder's files, for the view's root.
    QModelIndex folderIndex() const;
    // Shows only the files whose name holds the text (any case); empty shows all.
    void setNameFilter(const QString& text);

    QString filePath(const QModelIndex& index) const;
    ThumbnailLoader& thumbnails() { return *m_thumbnails; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    // The URLs of the files in row order, whatever the order of the indexes.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // Files are only ever copied out of the browser.
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool isFileRow(const QModelIndex& index) const;
    void thumbnailFinished(const QString& path);

    QFileSystemModel* m_files;
    ThumbnailLoader* m_thumbnails;
    QString m_folder;
    QString m_nameFilter;
};

} // namespace Kinemora::Platform
