#pragma once
// A flat list of clip effects, one row per effect showing its plug-in's display name, with a name shown as
// its header and an identity of its own. Rows drag out as three formats (the source list's identity, the
// row numbers, the archived effects); a drop from the same list moves the rows, a drop from another list
// inserts copies, and a drop never changes the list it came from. Drag data is outside input: a payload
// that does not hold what its formats promise is refused and leaves the list as it was.
// Thread contract: main thread only.
#include "MotionFramework/Effects/ConfigurableEffect.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <vector>

class EffectListModel : public QAbstractListModel {
    Q_OBJECT

public:
    static const char SourceUuidMimeType[];
    static const char IndexMimeType[];
    static const char EffectDataMimeType[];

    explicit EffectListModel(const QString& name, QObject* parent = nullptr);

    const QString& name() const { return m_name; }
    const QUuid& identity() const { return m_identity; }
    const std::vector<Orbel::MotionFramework::ConfigurableEffectPtr>& effects() const { return m_effects; }

    // One new effect, with empty parameters and no behaviour, per registered clip-effect plug-in, in
    // identifier order.
    void populateAllEffects();
    void addEffect(const Orbel::MotionFramework::ConfigurableEffectPtr& effect);
    // The first row whose effect has exactly that identifier; -1 when none has.
    int indexOfEffectWithIdentifier(const QString& identifier) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // The display name of the row's plug-in; a row outside the list, a missing effect or an unknown
    // plug-in fail a check.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    // Null for no indexes; a row outside the list throws std::out_of_range.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;

private:
    bool moveDraggedRows(const QByteArray& rowData, int target);
    bool insertCopies(const QByteArray& archive, int target);

    const QUuid m_identity;
    const QString m_name;
    std::vector<Orbel::MotionFramework::ConfigurableEffectPtr> m_effects;
};
