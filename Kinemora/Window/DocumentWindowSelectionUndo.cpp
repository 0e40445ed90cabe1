// The document window's selection snapshots in the undo groups of its document.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Window/SelectionUndoItem.h"

void DocumentWindow::recordSelectionForUndo(const std::shared_ptr<Selection>& selection)
{
    const std::shared_ptr<DocumentModel> model = documentModel();
    model->inUndoGroup([&] { model->addUndoGroupItem(std::make_shared<SelectionUndoItem>(this, selection)); });
}

void DocumentWindow::recordSelectionForRedo(const std::shared_ptr<Selection>& selection)
{
    recordSelectionForUndo(selection);
}
