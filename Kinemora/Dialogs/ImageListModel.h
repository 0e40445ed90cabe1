#pragma once
// The photo organizer's rows: one entry per sequence clip of a photo track, numbered by the clip's 1-based
// place in the track when the organizer was filled (the number never changes, so every row keeps showing
// where its clip came from), the sorts by date, name and at random, and the drop of dragged rows. Nothing
// here changes the document: `newIndexes` is the order the dialog applies.
// Thread contract: main thread only.
#include <QAbstractListModel>
#include <QDateTime>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

class PhotoDocumentTrack;
namespace Orbel::MotionFramework {
class NewClip;
}

class ImageListModelEntry {
public:
    ImageListModelEntry(std::shared_ptr<Orbel::MotionFramework::NewClip> clip, unsigned int number);

    const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip() const { return m_clip; }
    unsigned int number() const { return m_number; }
    // Read from the clip once, when the row is made: the metadata reads the photo file.
    const QString& name() const { return m_name; }
    // Invalid for a clip without a date.
    const QDateTime& date() const { return m_date; }
    // The row's picture, drawn once the clip has a thumbnail and kept until the clip's picture changes.
    QPixmap decoration() const;
    void forgetDecoration() { m_decoration = QPixmap(); }

private:
    std::shared_ptr<Orbel::MotionFramework::NewClip> m_clip;
    unsigned int m_number;
    QString m_name;
    QDateTime m_date;
    mutable QPixmap m_decoration;
};

using ImageListModelEntryPtr = std::shared_ptr<ImageListModelEntry>;

// By name as Qt text (UTF-16 code units, so IMG_10 before IMG_2); no name sorts first.
struct SequenceClipNameCompare {
    bool operator()(const ImageListModelEntryPtr& a, const ImageListModelEntryPtr& b) const;
};

// Earlier first; a clip without a date counts as dated at the moment given.
class SequenceClipDateCompare {
public:
    explicit SequenceClipDateCompare(QDateTime undated)
        : m_undated(std::move(undated))
    {
    }
    bool operator()(const ImageListModelEntryPtr& a, const ImageListModelEntryPtr& b) const;

private:
    QDateTime m_undated;
};

class ImageListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The drag payload: the rows as 32-bit big-endian signed integers, nothing else.
    static constexpr char IndexesMimeType[] = "application/x-knm-po-indexes";
    static constexpr int IconWidth = 112;
    static constexpr int IconHeight = 84;

    explicit ImageListModel(QObject* parent = nullptr);

    // Fills the empty model with the track's sequence clips in track order.
    void setPhotoDocumentTrack(const boost::shared_ptr<PhotoDocumentTrack>& track);
    void sortByDate();
    void sortByName();
    // Swaps entry i with entry rand() % (i + 1) for i from 1 on; the generator is not seeded here.
    void sortRandomly();
    // Each row's clip as its 0-based place in the track before any change.
    std::vector<unsigned int> newIndexes() const;
    const std::vector<ImageListModelEntryPtr>& entries() const { return m_images; }
    // The clip's picture changed (its thumbnail arrived): its row is drawn anew.
    void clipPictureChanged(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The name (display and first user role) and the numbered thumbnail (decoration); a row outside the
    // model fails a check.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    // The rows in the order of the indexes given.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    // Moves exactly the dragged rows, in their old order, before the entry at `row` (-1 or past the end: to
    // the end). A payload without the type, or with a row outside the model or twice, changes nothing and
    // is refused.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // The payload of the rows, as mimeData writes it.
    static QByteArray encodeRows(const std::vector<int>& rows);

private:
    // Sorts all entries, announced as all rows removed and inserted again.
    template <typename Reorder>
    void replaceAllRows(Reorder reorder);

    std::vector<ImageListModelEntryPtr> m_images;
};
