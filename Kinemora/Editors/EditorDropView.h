#pragma once
// The base of the editors' views: a view of a document window that takes a drag of URLs (the view is
// highlighted meanwhile) and, when they are dropped, hands them to the window, which imports the files
// after everything; any other drag is left to the plain widget.
// Thread contract: main thread only.
#include "UILibrary/MouseTracking/MouseTrackerWidget.h"

#include <memory>

class DocumentWindowServices;
class MacPasteboardMimeExtras;

class EditorDropView : public MouseTrackerWidget {
    Q_OBJECT
public:
    DocumentWindowServices* documentWindow() const { return m_document_window; }
    bool isDragHighlighted() const { return m_drag_highlight; }

protected:
    // A failed import is logged with the context, the name of the view's drop handler.
    EditorDropView(DocumentWindowServices* window, const char* dropContext, QWidget* parent);
    ~EditorDropView() override;

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    DocumentWindowServices* m_document_window;
    bool m_drag_highlight = false;

private:
    const char* m_drop_context;
    std::shared_ptr<MacPasteboardMimeExtras> m_pasteboard_converter;
};
