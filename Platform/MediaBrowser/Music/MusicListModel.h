#pragma once
// The audio files of the music list: Name, Artist and Duration columns, dragged out as file URLs in row order.
// Thread contract: main thread only.
#include <QHash>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>

namespace Kinemora::Platform {

class MusicListModel : public QStandardItemModel {
    Q_OBJECT
public:
    enum Column { NameColumn, ArtistColumn, DurationColumn, ColumnCount };
    // The file's path, on every column.
    static constexpr int PathRole = Qt::UserRole + 1;
    // The duration in seconds (a double), on the Duration column once it is read.
    static constexpr int SecondsRole = Qt::UserRole + 2;

    explicit MusicListModel(QObject* parent = nullptr);

    // Replaces the rows with the files in the order of their names (NaturalNameOrder.h; the same name in
    // two subfolders by path); the rows keep that order.
    void setFiles(const QStringList& paths);
    // Fills in a file's tags; an empty artist and a negative duration leave their cells empty.
    void setTags(const QString& path, const QString& artist, double seconds);
    int rowOf(const QString& path) const;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // Files are only ever copied out of the browser.
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    QHash<QString, int> m_rows;
};

} // namespace Kinemora::Platform
