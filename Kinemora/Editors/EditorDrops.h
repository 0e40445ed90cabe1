#pragma once
// What the editors do with a drag over them: URLs are taken (the view is highlighted) and, when
// dropped, handed to the window, which imports the files after everything; any other drag is left to
// the plain widget. The two editor bases share these. Main thread only.
class DocumentWindow;
class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QWidget;

namespace EditorDrops {

// Each answers whether the view took the event; a view that did not passes it to its widget handler.
bool dragEnter(QWidget& view, bool& highlight, QDragEnterEvent& event);
bool dragMove(QDragMoveEvent& event);
void dragLeave(QWidget& view, bool& highlight);
// A failed import is logged with the context and leaves the drop unaccepted.
void drop(QWidget& view, DocumentWindow& window, bool& highlight, QDropEvent& event, const char* context);

} // namespace EditorDrops
