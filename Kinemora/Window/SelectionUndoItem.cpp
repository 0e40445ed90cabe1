/*
 * Puts back a stored selection within two nested brackets: the model's undo group outside, the
 * selection's own change bracket inside. The window is looked up on every use through a QPointer,
 * and both perform and changesViewStateNow stop when it is null.
 */
#include "Kinemora/Window/SelectionUndoItem.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Window/DocumentWindow.h"

SelectionUndoItem::SelectionUndoItem(DocumentWindow* window, const std::shared_ptr<Selection>& selection)
    : m_window(window)
    , m_description(selection->selectionDescription())
{
}

void SelectionUndoItem::perform()
{
    DocumentWindow* const window = m_window.data();
    if (!window)
        return;
    const std::shared_ptr<DocumentModel> model = window->documentModel();
    const std::shared_ptr<Selection> selection = window->selection();
    model->inUndoGroup([&] {
        selection->beginChanges();
        try {
            selection->copyFromSelectionDescription(m_description);
            window->recordSelectionForUndo(selection);
        } catch (...) {
            // beginChanges must be matched on the failing path too, or the selection would stay in
            // its change bracket. The exception then travels on.
            selection->endChanges();
            throw;
        }
        selection->endChanges();
    });
}

void SelectionUndoItem::record(const std::shared_ptr<Orbel::Foundation::Recorder>&) {}

bool SelectionUndoItem::changesObservedGraph() const
{
    return false;
}

bool SelectionUndoItem::changesViewStateNow() const
{
    const DocumentWindow* const window = m_window.data();
    if (!window || m_description.kind == static_cast<std::int32_t>(SelectionKind::None))
        return false;
    const SelectionDescription present = window->selection()->selectionDescription();
    // The photo track clip is compared separately, by identity. Two references whose clips are
    // gone both lock to null and count as equal.
    return present != m_description || present.photoTrackClip.lock() != m_description.photoTrackClip.lock();
}
