// Files dropped on the preview go to the document window, which appends them after everything. A view
// without a window has nobody to hand them to and refuses the drag.
#include "Kinemora/Preview/PreviewView.h"

#include "Kinemora/Preview/PreviewGLWidget.h"
#include "Kinemora/Window/DocumentWindowServices.h"
#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/ExceptionManager.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

bool PreviewView::takesDrag(const QDropEvent& event) const
{
    return m_window && event.mimeData() && event.mimeData()->hasUrls();
}

void PreviewView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!takesDrag(*event)) {
        MouseTrackerWidget::dragEnterEvent(event);
        return;
    }
    event->acceptProposedAction();
    updateModel();
}

void PreviewView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!takesDrag(*event)) {
        MouseTrackerWidget::dragMoveEvent(event);
        return;
    }
    event->acceptProposedAction();
}

void PreviewView::dragLeaveEvent(QDragLeaveEvent* /*event*/)
{
    updateModel();
}

void PreviewView::dropEvent(QDropEvent* event)
{
    if (!takesDrag(*event))
        return;
    try {
        m_window->processMimeData(event, nullptr, END_TIME);
        event->acceptProposedAction();
    } catch (...) {
        Orbel::Foundation::ExceptionManager::instance().logStandardException("PreviewView::dropEvent");
    }
}
