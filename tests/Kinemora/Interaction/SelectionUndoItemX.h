#pragma once
// An undo item of the checks that holds a document window and an empty selection snapshot and does
// nothing when performed or recorded: a stand-in where a check needs an item that changes nothing.
// Thread contract: main thread only.
#include "Kinemora/Selection/SelectionDescription.h"
#include "OrbelFoundation/UndoGroupItem.h"

#include <memory>

class DocumentWindow;
class Selection;

class SelectionUndoItemX : public Orbel::Foundation::UndoGroupItem {
public:
    // The selection is not read: the snapshot stays empty.
    SelectionUndoItemX(DocumentWindow* window, const std::shared_ptr<Selection>& selection);

    void perform() override;
    void record(const std::shared_ptr<Orbel::Foundation::Recorder>& recorder) override;

    DocumentWindow* window() const { return m_window; }
    const SelectionDescription& description() const { return m_description; }

private:
    DocumentWindow* m_window;
    SelectionDescription m_description;
};
