/*
 * Holds a list of effects for item views, showing the display name of each effect's plug-in, and
 * lets rows be dragged within the list or into another one. mimeData writes the list's identity,
 * the row numbers and an archive of the effects; dropMimeData compares the identity and either
 * moves its own rows with moveDraggedRows or reads new effects with insertCopies. The three
 * formats are found by their position in mimeTypes, so its order binds both ends. Changes to the
 * list go between the begin and end calls that keep attached views in step.
 */
#include "Kinemora/Inspector/Effects/EffectListModel.h"

#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/PlugIns/ClipEffectBehavior.h"
#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/KeyedArchiving.h"
#include "OrbelFoundation/String.h"

#include <QDataStream>
#include <QMimeData>

#include <algorithm>
#include <exception>

namespace {

constexpr char EffectListSource[] = "Kinemora/EffectListModel";
constexpr wchar_t EffectListEffectsNode[] = L"effects";
constexpr wchar_t EffectListEffectNode[] = L"effect";

namespace MF = Orbel::MotionFramework;

} // namespace

const char EffectListModel::SourceUuidMimeType[] = "application/x-knm-effect-src-uuid";
const char EffectListModel::IndexMimeType[] = "application/x-knm-effect-index";
const char EffectListModel::EffectDataMimeType[] = "application/x-knm-effect-data";

EffectListModel::EffectListModel(const QString& name, QObject* parent)
    : QAbstractListModel(parent)
    , m_identity(QUuid::createUuid())
    , m_name(name)
{
}

void EffectListModel::populateAllEffects()
{
    // Each plug-in gives one effect with empty properties. Nothing is cleared first, so a second
    // call appends the same effects again.
    for (const auto& plugIn : MF::ClipEffectPlugInManager::instance()->clipEffectPlugIns())
        addEffect(std::make_shared<MF::ConfigurableEffect>(plugIn->identifier(), Orbel::Foundation::Properties()));
}

void EffectListModel::addEffect(const MF::ConfigurableEffectPtr& effect)
{
    const int row = int(m_effects.size());
    beginInsertRows(QModelIndex(), row, row);
    m_effects.push_back(effect);
    endInsertRows();
}

int EffectListModel::indexOfEffectWithIdentifier(const QString& identifier) const
{
    const Orbel::Foundation::String wanted = Orbel::Foundation::makeString(identifier);
    // The first match wins, null entries are passed over, and -1 means not found.
    for (std::size_t row = 0; row < m_effects.size(); ++row)
        if (m_effects[row] && m_effects[row]->identifier() == wanted)
            return int(row);
    return -1;
}

int EffectListModel::rowCount(const QModelIndex& parent) const
{
    return parent.column() > 0 ? 0 : int(m_effects.size());
}

int EffectListModel::columnCount(const QModelIndex& parent) const
{
    return parent.column() > 0 ? 0 : 1;
}

QVariant EffectListModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return {};
    // The effect and its plug-in are checked before the role, so an effect whose plug-in is not
    // found fails for roles other than display too.
    const MF::ConfigurableEffectPtr& configurable_effect = m_effects.at(std::size_t(index.row()));
    DoThrowIn(EffectListSource, configurable_effect != NULL);
    const auto clip_effect_plug_in =
        MF::ClipEffectPlugInManager::instance()->clipEffectPlugInForIdentifier(configurable_effect->identifier());
    DoThrowIn(EffectListSource, clip_effect_plug_in != NULL);
    if (role != Qt::DisplayRole)
        return {};
    return Orbel::Foundation::getQString(clip_effect_plug_in->displayName());
}

QVariant EffectListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && role == Qt::DisplayRole)
        return m_name;
    return QAbstractListModel::headerData(section, orientation, role);
}

Qt::ItemFlags EffectListModel::flags(const QModelIndex& index) const
{
    // Rows can be dragged but are no drop targets; the area outside them is, so a drop lands
    // between rows or at the end.
    if (index.row() >= 0 && index.column() >= 0 && index.model())
        return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled;
    return Qt::ItemIsDropEnabled;
}

QStringList EffectListModel::mimeTypes() const
{
    return {QLatin1String(SourceUuidMimeType), QLatin1String(IndexMimeType), QLatin1String(EffectDataMimeType)};
}

QMimeData* EffectListModel::mimeData(const QModelIndexList& indexes) const
{
    const QStringList types = mimeTypes();
    if (indexes.isEmpty() || types.isEmpty())
        return nullptr;
    QByteArray rows;
    QDataStream rowStream(&rows, QIODevice::WriteOnly);
    const auto root =
        boost::shared_ptr<Orbel::Foundation::Archiver>(new Orbel::Foundation::Archiver(EffectListEffectsNode));
    const auto node =
        boost::shared_ptr<Orbel::Foundation::ArchiverNode>(new Orbel::Foundation::ArchiverNode(EffectListEffectsNode));
    // Row numbers and archived effects follow the order of the indexes; a move sorts the rows
    // again, whereas copies keep this order.
    for (const QModelIndex& index : indexes) {
        rowStream << qint32(index.row());
        node->addChild(EffectListEffectNode, MF::archivableHandle(m_effects.at(std::size_t(index.row()))));
    }
    root->children.push_back(node);

    auto* payload = new QMimeData;
    payload->setData(types.at(0), m_identity.toString().toUtf8());
    payload->setData(types.at(1), rows);
    payload->setData(types.at(2), Orbel::Foundation::getQByteArray(root->data()));
    return payload;
}

bool EffectListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                   const QModelIndex& parent)
{
    const QStringList types = mimeTypes();
    if (!data || (action != Qt::CopyAction && action != Qt::MoveAction) || types.isEmpty()
        || !data->hasFormat(types.at(0)))
        return false;
    const int count = rowCount(parent);
    // Qt passes row -1 for a drop that is not between two rows; such a drop goes to the end.
    const int target = (row < 0 || row > count) ? count : row;

    QByteArray source = data->data(types.at(0));
    const int zero = source.indexOf('\0');
    if (zero >= 0)
        source.truncate(zero);
    const QUuid sourceIdentity(QString::fromLatin1(source));
    // The identity, not the drop action, decides between moving and copying. Source text that is
    // no UUID gives a null one, which never equals the identity, so that drop is read as copies.
    if (sourceIdentity == m_identity)
        return moveDraggedRows(data->data(types.value(1)), target);
    return insertCopies(data->data(types.value(2)), target);
}

Qt::DropActions EffectListModel::supportedDropActions() const
{
    return QAbstractListModel::supportedDropActions();
}

bool EffectListModel::moveDraggedRows(const QByteArray& rowData, int target)
{
    std::vector<int> rows;
    QDataStream rowStream(rowData);
    // Reading stops when the stream runs out; an empty payload moves nothing and still returns
    // true.
    while (true) {
        qint32 dragged = 0;
        rowStream >> dragged;
        if (rowStream.status() != QDataStream::Ok)
            break;
        rows.push_back(dragged);
    }
    std::sort(rows.begin(), rows.end());
    // One row named twice moves once.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const int count = int(m_effects.size());
    // All rows are tested before the first move, so a bad row number refuses the drop with the
    // list unchanged.
    if (std::any_of(rows.begin(), rows.end(), [count](int dragged) { return dragged < 0 || dragged >= count; }))
        return false;

    // The destination is counted after the removal. The copied pointer keeps the effect alive
    // between erase and insert.
    const auto moveOne = [this](int from, int to) {
        beginRemoveRows(QModelIndex(), from, from);
        const MF::ConfigurableEffectPtr effect = m_effects[std::size_t(from)];
        m_effects.erase(m_effects.begin() + from);
        endRemoveRows();
        beginInsertRows(QModelIndex(), to, to);
        m_effects.insert(m_effects.begin() + to, effect);
        endInsertRows();
    };
    int movedFromBelow = 0;
    for (auto dragged = rows.rbegin(); dragged != rows.rend(); ++dragged) {
        // Rows are taken from the bottom up, and each one brought up to the target pushes those
        // still waiting below it down by one: moving rows 2 and 3 of a b c d to 0 takes 3, then 2
        // + 1, and gives c d a b.
        if (*dragged > target) {
            moveOne(*dragged + movedFromBelow, target);
            ++movedFromBelow;
        } else if (*dragged < target) {
            // Taking out a row above the target shifts the target up by one: moving rows 0 and 1
            // of a b c d to 3 puts b at 2, then a at 1, and gives c a b d.
            moveOne(*dragged, target - 1);
            --target;
        }
    }
    return true;
}

bool EffectListModel::insertCopies(const QByteArray& archive, int target)
{
    if (archive.isEmpty())
        return false;
    const Orbel::Foundation::Unarchiver reader(Orbel::Foundation::makeData(archive));
    const auto root = reader.root();
    // No archive, or no single node of effects: the drop carries nothing this list can read.
    if (!root)
        return false;
    const auto node = root->child(EffectListEffectsNode);
    if (!node)
        return false;
    std::vector<MF::ConfigurableEffectPtr> copies;
    try {
        for (const auto& child : node->children()) {
            auto effect = std::make_shared<MF::ConfigurableEffect>();
            MF::ClipEffectBehavior::initialize(effect);
            effect->unarchive(child);
            copies.push_back(effect);
        }
    } catch (const std::exception&) {
        // An effect that does not read: none of the drop is taken.
        return false;
    }
    // beginInsertRows needs a last row not below the first, so an empty node must return before
    // it.
    if (copies.empty())
        return true;
    beginInsertRows(QModelIndex(), target, target + int(copies.size()) - 1);
    m_effects.insert(m_effects.begin() + target, copies.begin(), copies.end());
    endInsertRows();
    return true;
}
