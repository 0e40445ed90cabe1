#pragma once
// An undo item that puts a window's selection back as it was when the item was made. It holds the
// selection by position (a snapshot), so it resolves against the model as it stands when performed, and
// re-records the selection it restores so that the opposite stack can put that back in turn. It never
// reaches a recovery log. A window that is gone by the time the item is performed leaves nothing to do.
// Thread contract: main thread only.
#include "Kinemora/Selection/SelectionDescription.h"
#include "OrbelFoundation/UndoGroupItem.h"

#include <QPointer>

class DocumentWindow;
class Selection;

class SelectionUndoItem : public Orbel::Foundation::UndoGroupItem {
public:
    // The snapshot is taken here.
    SelectionUndoItem(DocumentWindow* window, const std::shared_ptr<Selection>& selection);

    void perform() override;
    // Selections are no model change: nothing is recorded.
    void record(const std::shared_ptr<Orbel::Foundation::Recorder>& recorder) override;
    bool changesObservedGraph() const override;
    // Whether the window's selection differs from a snapshot that restores something (not an empty one).
    bool changesViewStateNow() const override;

    const SelectionDescription& description() const { return m_description; }

private:
    QPointer<DocumentWindow> m_window;
    SelectionDescription m_description;
};
