/*
 * Keeps the organizer's rows as shared entries in one vector whose order is the row order. Sorting
 * and dropping rearrange that vector between the begin and end calls of the Qt model, which keep
 * attached views in step. A drag carries row numbers, not clips: mimeData() writes them and
 * dropMimeData() reads them against the current order, so they hold only while the rows stay put
 * in between. newIndexes() finally translates the order back into places in the track.
 */
#include "Kinemora/Dialogs/ImageListModel.h"

#include "Kinemora/Dialogs/SequenceClipFacts.h"
#include "Kinemora/Preview/CanvasDrawing.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel.h"
#include "MotionFramework/Core/Clip.h"
#include "OrbelFoundation/Exception.h"

#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <QMimeData>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

const char* const ImageListSource = "PhotoOrganizer";

// The stand-in for a clip without a thumbnail: a red ellipse and a red frame on transparency.
QImage imageListPlaceholder()
{
    QImage image(ImageListModel::IconWidth, ImageListModel::IconHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::red);
    painter.setBrush(Qt::NoBrush);
    // One less each way, because a one-pixel outline covers one pixel more than the rectangle's
    // size: 111 by 83 just fits the 112 by 84 image.
    const QRect bounds(0, 0, image.width() - 1, image.height() - 1);
    painter.drawEllipse(bounds);
    painter.drawRect(bounds);
    return image;
}

QImage imageListThumbnail(Orbel::MotionFramework::NewClip& clip)
{
    const auto model = sequenceClipThumbnail(clip, ImageListModel::IconWidth, ImageListModel::IconHeight);
    const auto rendered = model ? model->image() : nullptr;
    // A null image stands for "no thumbnail yet", and decoration() tests for it.
    return rendered ? Orbel::Imaging::getQImage(rendered) : QImage();
}

QPixmap imageListDecoration(const QImage& thumbnail, unsigned int number)
{
    QPixmap pixmap(ImageListModel::IconWidth, ImageListModel::IconHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Centres a smaller thumbnail: one of 112 by 63 is drawn at (0, 10). The badge below is placed
    // by the same rectangle, so it sits on the picture's corner and not on the icon's.
    const QPoint offset((ImageListModel::IconWidth - thumbnail.width()) / 2,
                        (ImageListModel::IconHeight - thumbnail.height()) / 2);
    painter.drawImage(offset, thumbnail);
    DrawBadge(painter, int(number), QRectF(QRect(offset, thumbnail.size())), Qt::AlignLeft | Qt::AlignTop, 1,
              QBrush(Qt::gray), QPen(Qt::white), false);
    return pixmap;
}

} // namespace

ImageListModelEntry::ImageListModelEntry(std::shared_ptr<Orbel::MotionFramework::NewClip> clip, unsigned int number)
    : m_clip(std::move(clip))
    , m_number(number)
{
    // Without a clip the name stays empty and the date invalid, and the row shows the placeholder.
    if (m_clip) {
        const SequenceClipFacts facts = sequenceClipFacts(*m_clip);
        m_name = facts.name;
        m_date = facts.date;
    }
}

QPixmap ImageListModelEntry::decoration() const
{
    if (!m_decoration.isNull())
        return m_decoration;
    const QImage thumbnail = m_clip ? imageListThumbnail(*m_clip) : QImage();
    // Returned without being stored, so the next request asks the clip again; a stored placeholder
    // would hide a thumbnail that arrives later until forgetDecoration().
    if (thumbnail.isNull())
        return imageListDecoration(imageListPlaceholder(), m_number);
    m_decoration = imageListDecoration(thumbnail, m_number);
    return m_decoration;
}

bool SequenceClipNameCompare::operator()(const ImageListModelEntryPtr& a, const ImageListModelEntryPtr& b) const
{
    return a->name() < b->name();
}

bool SequenceClipDateCompare::operator()(const ImageListModelEntryPtr& a, const ImageListModelEntryPtr& b) const
{
    const QDateTime& first = a->date().isValid() ? a->date() : m_undated;
    const QDateTime& second = b->date().isValid() ? b->date() : m_undated;
    // Two undated entries compare as equal because both use the same stored moment, which keeps
    // the strict order std::sort requires.
    return first < second;
}

ImageListModel::ImageListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void ImageListModel::setPhotoDocumentTrack(const boost::shared_ptr<PhotoDocumentTrack>& track)
{
    if (!track)
        return;
    const auto clips = track->sequenceClips();
    // No clips means no announcement, as the last row would come before the first one.
    if (clips.empty())
        return;
    const int first = int(m_images.size());
    // The range includes its last row: five clips in an empty model are rows 0 to 4. The model has
    // to be empty, since the numbers start at 1 on every call and newIndexes() would otherwise
    // give places twice.
    beginInsertRows(QModelIndex(), first, first + int(clips.size()) - 1);
    unsigned int number = 1;
    for (const auto& clip : clips)
        m_images.push_back(std::make_shared<ImageListModelEntry>(clip, number++));
    endInsertRows();
}

// The reorder function may only permute the entries: the range announced for the insertion is the
// one computed before the removal. Views drop their selection with the removed rows.
template <typename Reorder>
void ImageListModel::replaceAllRows(Reorder reorder)
{
    if (m_images.empty())
        return;
    const int last = int(m_images.size()) - 1;
    beginRemoveRows(QModelIndex(), 0, last);
    std::vector<ImageListModelEntryPtr> images;
    // Emptied before endRemoveRows(), so that a view asking for the row count then gets zero.
    images.swap(m_images);
    endRemoveRows();
    reorder(images);
    beginInsertRows(QModelIndex(), 0, last);
    m_images.swap(images);
    endInsertRows();
}

void ImageListModel::sortByDate()
{
    // One moment for every clip without a date, so they all follow the photos dated in the past.
    const SequenceClipDateCompare compare(QDateTime::currentDateTime());
    replaceAllRows(
        [&compare](std::vector<ImageListModelEntryPtr>& images) { std::sort(images.begin(), images.end(), compare); });
}

void ImageListModel::sortByName()
{
    // std::sort is not stable, so entries of equal name may change places among themselves.
    replaceAllRows([](std::vector<ImageListModelEntryPtr>& images) {
        std::sort(images.begin(), images.end(), SequenceClipNameCompare());
    });
}

void ImageListModel::sortRandomly()
{
    replaceAllRows([](std::vector<ImageListModelEntryPtr>& images) {
        // The partner is one of 0 to i, so an entry may also stay. With A B C and random values 4
        // and 3, step 1 swaps with 4 % 2 = 0 to B A C, and step 2 with 3 % 3 = 0 to C A B.
        for (std::size_t i = 1; i < images.size(); ++i)
            std::swap(images[i], images[std::size_t(std::rand()) % (i + 1)]);
    });
}

std::vector<unsigned int> ImageListModel::newIndexes() const
{
    std::vector<unsigned int> indexes;
    indexes.reserve(m_images.size());
    // With clips A B C now shown as C A B, the result is 2, 0, 1.
    for (const auto& entry : m_images)
        indexes.push_back(entry->number() - 1);
    return indexes;
}

void ImageListModel::clipPictureChanged(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip)
{
    for (std::size_t row = 0; row < m_images.size(); ++row) {
        if (m_images[row]->clip() != clip)
            continue;
        // Forgotten before the signal, because a view may ask for the new picture while handling
        // it. The loop goes on after a match, so every row of that clip is refreshed.
        m_images[row]->forgetDecoration();
        const QModelIndex changed = index(int(row), 0);
        emit dataChanged(changed, changed, {Qt::DecorationRole});
    }
}

int ImageListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invalid root index has rows.
    return parent.isValid() ? 0 : int(m_images.size());
}

QVariant ImageListModel::data(const QModelIndex& index, int role) const
{
    ORBEL_FAILED_CHECK(ImageListSource, __LINE__, index.row() >= 0 && index.row() < int(m_images.size()),
                       "index.row() >= 0 && index.row() < m_images.size()");
    const ImageListModelEntry& entry = *m_images[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::UserRole:
        return entry.name();
    case Qt::DecorationRole:
        return entry.decoration();
    default:
        return {};
    }
}

Qt::ItemFlags ImageListModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = QAbstractListModel::flags(index);
    // No drop flag is added; the handlers of ImageListView take a drop without asking for one.
    return index.isValid() ? base | Qt::ItemIsDragEnabled : base;
}

QStringList ImageListModel::mimeTypes() const
{
    return {QLatin1String(IndexesMimeType)};
}

QByteArray ImageListModel::encodeRows(const std::vector<int>& rows)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // dropMimeData() sets the same order. Rows 1 and 3 become the eight bytes 00 00 00 01 00 00 00
    // 03.
    stream.setByteOrder(QDataStream::BigEndian);
    for (const int row : rows)
        stream << qint32(row);
    return bytes;
}

QMimeData* ImageListModel::mimeData(const QModelIndexList& indexes) const
{
    std::vector<int> rows;
    rows.reserve(std::size_t(indexes.size()));
    for (const QModelIndex& index : indexes)
        rows.push_back(index.row());
    auto* data = new QMimeData;
    data->setData(QLatin1String(IndexesMimeType), encodeRows(rows));
    return data;
}

Qt::DropActions ImageListModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

bool ImageListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int, const QModelIndex&)
{
    if (!data || (action != Qt::CopyAction && action != Qt::MoveAction))
        return false;
    const QStringList types = mimeTypes();
    if (types.isEmpty() || !data->hasFormat(types.front()))
        return false;
    const int count = int(m_images.size());
    // Counted in the rows as they are before anything is removed; with five rows, both -1 and 9
    // become 5.
    const int destination = row < 0 || row > count ? count : row;

    const QByteArray bytes = data->data(types.front());
    QDataStream stream(bytes);
    stream.setByteOrder(QDataStream::BigEndian);
    std::vector<int> rows;
    while (!stream.atEnd()) {
        qint32 value = 0;
        stream >> value;
        if (stream.status() != QDataStream::Ok)
            break;
        rows.push_back(value);
    }
    // Sorting brings duplicates side by side for the check below and sets up the removal from the
    // end.
    std::sort(rows.begin(), rows.end());
    // Rows come from this model's own view; anything else would move the wrong photos.
    if (std::adjacent_find(rows.begin(), rows.end()) != rows.end()
        || std::any_of(rows.begin(), rows.end(), [count](int r) { return r < 0 || r >= count; }))
        return false;

    std::vector<ImageListModelEntryPtr> moved;
    moved.reserve(rows.size());
    int before = 0;
    // Goes from the highest row down, so that a removal does not shift the rows still to be taken.
    // Rows ahead of the destination are counted, because each one gone moves it one place forward.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (*it < destination)
            ++before;
        beginRemoveRows(QModelIndex(), *it, *it);
        moved.push_back(m_images[std::size_t(*it)]);
        m_images.erase(m_images.begin() + *it);
        endRemoveRows();
    }
    std::reverse(moved.begin(), moved.end());
    // Dragging rows 1 and 3 of A B C D E to row 4 removes D and B, both ahead of it, so insertion
    // starts at 4 - 2 = 2 and gives A C B D E.
    int at = destination - before;
    for (const auto& entry : moved) {
        beginInsertRows(QModelIndex(), at, at);
        m_images.insert(m_images.begin() + at, entry);
        endInsertRows();
        ++at;
    }
    return true;
}
