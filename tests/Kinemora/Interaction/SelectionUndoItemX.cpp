/*
 * Keeps the window as a plain pointer without owning it; selection and recorder are ignored.
 */
#include "SelectionUndoItemX.h"

SelectionUndoItemX::SelectionUndoItemX(DocumentWindow* window, const std::shared_ptr<Selection>& /*selection*/)
    : m_window(window)
{
}

void SelectionUndoItemX::perform() {}

void SelectionUndoItemX::record(const std::shared_ptr<Orbel::Foundation::Recorder>& /*recorder*/) {}
