#pragma once
// The list of the Missing Media Manager: one row per missing media reference, in the set's order, with
// the columns "Status" ("Missing" in red, "Found" in green once a replacement is chosen), "Type" and
// "Path" (always the missing place). Choosing a replacement for one reference also finds every other
// reference still missing whose file name exists in the replacement's folder.
// Thread contract: main thread only.
#include <QAbstractListModel>

#include <map>
#include <memory>
#include <vector>

#include "OrbelFoundation/URL.h"

namespace Orbel::MotionFramework {
class MediaReference;
class MediaReferences;
} // namespace Orbel::MotionFramework

class MissingMediaModel : public QAbstractListModel {
    Q_OBJECT

public:
    using Replacements = std::map<Orbel::Foundation::URL, Orbel::Foundation::URL>;

    explicit MissingMediaModel(QObject* parent = nullptr);
    ~MissingMediaModel() override;

    // The rows; null is an empty list. The set must not change while the model shows it.
    void setMissingMedia(const std::shared_ptr<Orbel::MotionFramework::MediaReferences>& references);
    // The reference of a row; a row outside the list is a failed range check.
    std::shared_ptr<Orbel::MotionFramework::MediaReference> referenceAt(int row) const;
    // Maps the missing file to its replacement (a choice made before is replaced), then maps every
    // reference not yet found whose file name exists in the replacement's folder to that file.
    void setReplacementURL(const Orbel::Foundation::URL& missing, const Orbel::Foundation::URL& replacement);
    const Replacements& replacements() const { return m_replacements; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<Orbel::MotionFramework::MediaReferences> m_references;
    std::vector<std::shared_ptr<Orbel::MotionFramework::MediaReference>> m_rows;
    Replacements m_replacements;
};
