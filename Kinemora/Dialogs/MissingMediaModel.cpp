/*
 * Shows a set of missing media references as a table and keeps a map from each missing URL to the
 * file that replaces it. setMissingMedia() fills the rows, setReplacementURL() extends the map and
 * announces the rows it changed, and data() looks up a row's URL in the map to tell "Found" from
 * "Missing". The map is keyed by URL and not by row, so rows that share a URL change state
 * together. The references themselves are not altered here; the choices are read through
 * replacements().
 */
#include "Kinemora/Dialogs/MissingMediaModel.h"

#include "Kinemora/Document/SameNamedFile.h"

#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/String.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace MF = Orbel::MotionFramework;

namespace {

// The values are the column indexes that views pass in. Status must stay first and Path last,
// because setReplacementURL() announces a changed row as the span between these two.
enum MissingMediaColumn {
    MissingMediaStatusColumn = 0,
    MissingMediaTypeColumn = 1,
    MissingMediaPathColumn = 2,
    MissingMediaColumnCount = 3
};

// A reference without a role counts as a photo. A value outside the enumerators gives a null
// string, which data() turns into an empty cell.
QString missingMediaTypeText(MF::MediaReference::MediaRole role)
{
    switch (role) {
    case MF::MediaReference::MEDIA_ROLE_NONE:
    case MF::MediaReference::MEDIA_ROLE_IMAGE:
        return MissingMediaModel::tr("Photo");
    case MF::MediaReference::MEDIA_ROLE_VIDEO:
        return MissingMediaModel::tr("Video");
    case MF::MediaReference::MEDIA_ROLE_AUDIO:
        return MissingMediaModel::tr("Audio");
    case MF::MediaReference::MEDIA_ROLE_GRAPHIC:
        return MissingMediaModel::tr("Graphic");
    }
    return QString();
}

QString missingMediaLocalPath(const MF::MediaReference& reference)
{
    return Orbel::Foundation::getQString(reference.URL().localFile());
}

} // namespace

MissingMediaModel::MissingMediaModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

MissingMediaModel::~MissingMediaModel() = default;

void MissingMediaModel::setMissingMedia(const std::shared_ptr<MF::MediaReferences>& references)
{
    // The rows are exchanged between the two reset calls so that views drop their old indexes.
    // m_replacements is left alone: a URL mapped earlier shows as "Found" in the new list as well.
    beginResetModel();
    m_references = references;
    m_rows = references ? references->vector() : std::vector<std::shared_ptr<MF::MediaReference>>();
    endResetModel();
}

std::shared_ptr<MF::MediaReference> MissingMediaModel::referenceAt(int row) const
{
    DoThrowCheck(row >= 0 && static_cast<std::size_t>(row) < m_rows.size());
    return m_rows[static_cast<std::size_t>(row)];
}

void MissingMediaModel::setReplacementURL(const Orbel::Foundation::URL& missing,
                                          const Orbel::Foundation::URL& replacement)
{
    m_replacements[missing] = replacement;
    std::vector<Orbel::Foundation::URL> changed = {missing};
    const QDir folder = QFileInfo(Orbel::Foundation::getQString(replacement.localFile())).absoluteDir();
    for (const auto& reference : m_rows) {
        const Orbel::Foundation::URL url = reference->URL();
        // Skips the file just mapped and whatever was found or chosen before, so a later choice
        // never overrides another file's replacement. Example: with "/new/a.jpg" chosen for
        // "/old/a.jpg", a row "/old/b.jpg" is mapped to "/new/b.jpg" if that exists, and it stays
        // there when a.jpg is later pointed to another folder.
        if (m_replacements.count(url))
            continue;
        const QString found = sameNamedFileInFolder(folder.absolutePath(), url);
        if (found.isEmpty() || !QFileInfo::exists(found))
            continue;
        m_replacements[url] = Orbel::Foundation::URL::fromLocalFile(Orbel::Foundation::makeString(found));
        changed.push_back(url);
    }
    // Goes through the rows again and compares URLs, because a second row with the same URL was
    // skipped above but has to be repainted too.
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (std::find(changed.begin(), changed.end(), m_rows[row]->URL()) == changed.end())
            continue;
        const int at = static_cast<int>(row);
        // The empty role list means that any role may have changed, which covers both the text and
        // the colour of the status.
        emit dataChanged(index(at, MissingMediaStatusColumn), index(at, MissingMediaPathColumn), {});
    }
}

int MissingMediaModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is one of its cells, and those have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int MissingMediaModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : MissingMediaColumnCount;
}

QVariant MissingMediaModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() < 0
        || static_cast<std::size_t>(index.row()) >= m_rows.size())
        return QVariant();
    const MF::MediaReference& reference = *m_rows[static_cast<std::size_t>(index.row())];
    const bool found = m_replacements.count(reference.URL()) != 0;
    if (role == Qt::ForegroundRole)
        return index.column() == MissingMediaStatusColumn
            ? QVariant(QColor(found ? QColor(0, 255, 0) : QColor(255, 0, 0)))
            : QVariant();
    // Tool tips repeat the cell's text, so a path cut off by a narrow column can still be read in
    // full.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    switch (index.column()) {
    case MissingMediaStatusColumn:
        return found ? tr("Found") : tr("Missing");
    case MissingMediaTypeColumn: {
        const QString type = missingMediaTypeText(reference.mediaRole());
        return type.isEmpty() ? QVariant() : QVariant(type);
    }
    case MissingMediaPathColumn:
        return missingMediaLocalPath(reference);
    default:
        return QVariant();
    }
}

QVariant MissingMediaModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case MissingMediaStatusColumn:
        return tr("Status");
    case MissingMediaTypeColumn:
        return tr("Type");
    case MissingMediaPathColumn:
        return tr("Path");
    default:
        return QVariant();
    }
}
