/*
 * Implements the drag and drop handlers shared by the editor views. Entering with URLs sets the
 * highlight flag, which subclasses read when painting, and leaving or dropping clears it. The drop
 * itself is passed to the document window.
 */
#include "Kinemora/Editors/EditorDropView.h"

#include "Kinemora/Shell/MacPasteboardMimeExtras.h"
#include "Kinemora/Window/DocumentWindowServices.h"
#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/ExceptionManager.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

bool carriesUrls(const QDropEvent& event)
{
    return event.mimeData() && event.mimeData()->hasUrls();
}

} // namespace

// Only the pointer to the context is stored, so the text must live as long as the view; a string
// literal does.
EditorDropView::EditorDropView(DocumentWindowServices* window, const char* dropContext, QWidget* parent)
    : MouseTrackerWidget(parent)
    , m_document_window(window)
    , m_drop_context(dropContext)
    , m_pasteboard_converter(std::make_shared<MacPasteboardMimeExtras>())
{
    // Qt sends a widget no drag or drop events until this is set.
    setAcceptDrops(true);
}

EditorDropView::~EditorDropView() = default;

void EditorDropView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!carriesUrls(*event)) {
        MouseTrackerWidget::dragEnterEvent(event);
        return;
    }
    event->acceptProposedAction();
    m_drag_highlight = true;
    update();
}

void EditorDropView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!carriesUrls(*event)) {
        MouseTrackerWidget::dragMoveEvent(event);
        return;
    }
    event->acceptProposedAction();
}

void EditorDropView::dragLeaveEvent(QDragLeaveEvent*)
{
    // update() only queues a repaint, so the painting already sees the flag cleared on the next
    // line.
    update();
    m_drag_highlight = false;
}

void EditorDropView::dropEvent(QDropEvent* event)
{
    if (!carriesUrls(*event))
        return;
    m_drag_highlight = false;
    update();
    try {
        // The action is accepted only after the import returns. An exception skips that and is
        // logged here, as it must not pass through Qt's event loop.
        m_document_window->processMimeData(event, nullptr, END_TIME);
        event->acceptProposedAction();
    } catch (...) {
        Orbel::Foundation::ExceptionManager::instance().logStandardException(m_drop_context);
    }
}
