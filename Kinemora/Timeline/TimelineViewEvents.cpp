// The timeline's events: painting in y-up coordinates, presses offered to the track views' trackers,
// context menus and drops routed to the track views, and the focus.
#include "Kinemora/Timeline/TimelineView.h"

#include "Kinemora/Preview/CanvasDrawing.h"
#include "Kinemora/Selection/PasteboardArchiveNames.h"
#include "Kinemora/Timeline/Tracks/TrackView.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "OrbelFoundation/ExceptionManager.h"
#include "OrbelFoundation/String.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

#include <cmath>

// Turns Qt events into calls on the track views and keeps the drag state that painting shows. A
// drag runs through enter and moves to a leave or a drop: entering sets the hover flag, each move
// stores the time under the pointer, and the drop hands on that stored time instead of working out
// its own. Painting reads the same state: hover darkens the background, and the tracking time
// replaces the play time at the red line. Enter, move and drop first test the MIME data, where
// null counts as not acceptable.
bool TimelineView::isAcceptableData(const QMimeData* data)
{
    return data && (data->hasUrls() || data->hasFormat(QLatin1String(PasteboardArchiveNames::TimelineDataMimeType)));
}

void TimelineView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Exceptions must not travel through Qt's event dispatch, so a throw costs only the rest of
    // this paint.
    try {
        paintTimeline(painter);
    } catch (...) {
        Orbel::Foundation::ExceptionManager::instance().logStandardException("TimelineView::paintEvent");
    }
}

void TimelineView::paintTimeline(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the bottom left and flips y, so painting shares the coordinates of the
    // track frames and hit tests.
    painter.translate(0, height());
    painter.scale(1, -1);
    const float w = float(width());
    const float h = float(height());
    painter.fillRect(QRectF(0, 0, w, h), m_drop_hover ? QColor(216, 216, 216) : QColor(242, 242, 242));

    const Rectangle visible = documentVisibleRect();
    // Inverts the time-to-x mapping at both viewport edges; scale 0 would divide by zero. With
    // margin 12, scale 50 and a 600-pixel viewport scrolled to 0, the range is -0.24 to 11.76
    // seconds, so the start can be negative.
    if (m_scale == 0) {
        m_visible_start_time = 0;
        m_visible_end_time = 0;
    } else {
        m_visible_start_time = (visible.origin.x() - TIMELINE_MARGIN_LEFT) / m_scale;
        m_visible_end_time = (visible.origin.x() + visible.size.width - TIMELINE_MARGIN_LEFT) / m_scale;
    }
    if (QWidget::hasFocus()) {
        painter.save();
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(-1.5, -1.5, w + 3, h + 3));
        painter.restore();
    }
    removeAllToolTips();
    if (totalDuration().seconds() <= 0)
        HintTextInFrame(painter, visible, Orbel::Foundation::makeString(tr("Drag photos and audio here.")));

    for (const auto& view : m_track_views) {
        const Rectangle& frame = view->frame();
        if (frame.size.width <= 0 || frame.size.height <= 0)
            continue;
        view->paint(painter);
        painter.save();
        painter.setPen(QPen(QColor(102, 255, 102), 1));
        // With y upwards, the frame's origin is its bottom edge, so the line runs below the track.
        painter.drawLine(QPointF(frame.origin.x(), frame.origin.y()),
                         QPointF(frame.origin.x() + frame.size.width, frame.origin.y()));
        painter.restore();
    }

    const MediaTime time = m_show_tracking_time ? m_tracking_time : playTime();
    // Drawn last, over the tracks. The half pixel centres the pen on one column: x 112.7 becomes
    // 112.5 and fills 112 to 113, without antialiasing blur.
    const float x = std::floor(mapTimeToX(time));
    painter.setPen(QPen(Qt::red, 1));
    painter.drawLine(QPointF(x + 0.5, h), QPointF(x + 0.5, 0));
}

// Rebuilds the trackers for each press, so they come from the current track views; without the
// clearing, those of earlier presses would remain. They must be in place before the base class
// handles the press.
bool TimelineView::mousePressEvent(const QPointF& point, unsigned int modifiers)
{
    clearMouseTrackers();
    for (const auto& view : m_track_views)
        view->addMouseTrackers(this);
    return MouseTrackerWidget::mousePressEvent(point, modifiers);
}

void TimelineView::focusInEvent(QFocusEvent* event)
{
    MouseTrackerWidget::focusInEvent(event);
    tellTrackViewsDocumentChanged();
    update();
}

void TimelineView::focusOutEvent(QFocusEvent* event)
{
    MouseTrackerWidget::focusOutEvent(event);
    tellTrackViewsDocumentChanged();
    update();
}

void TimelineView::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const Point point(float(event->pos().x()), float(height() - event->pos().y()));
    Point local;
    if (const auto view = findTrackViewForDragging(local, point))
        view->buildContextMenu(local, menu);
    // An empty menu is never shown and so never closes; delete-on-close would not free it, and it
    // would stay until its parent dies.
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    // Returns at once, which is why the menu lives on the heap.
    menu->popup(event->globalPos());
}

void TimelineView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!isAcceptableData(event->mimeData())) {
        MouseTrackerWidget::dragEnterEvent(event);
        return;
    }
    event->acceptProposedAction();
    m_drop_hover = true;
    update();
}

void TimelineView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!isAcceptableData(event->mimeData())) {
        MouseTrackerWidget::dragMoveEvent(event);
        return;
    }
    const Point point(float(std::lround(event->posF().x())), float(height() - std::lround(event->posF().y())));
    m_show_tracking_time = true;
    // Kept for the drop as well. At scale 50, x 112 gives (112 - 12) / 50 = 2 seconds.
    m_tracking_time = mapXToTime(point.x());
    updateTrackViewsWithDragInfo(point, m_tracking_time);
    update();
    event->acceptProposedAction();
}

void TimelineView::dragLeaveEvent(QDragLeaveEvent*)
{
    updateTrackViewsWithDragInfo(Point(0, 0), MediaTime(0));
    // Only schedules a repaint, so the flags cleared below already apply when it runs.
    update();
    m_show_tracking_time = false;
    m_drop_hover = false;
}

void TimelineView::dropEvent(QDropEvent* event)
{
    if (!isAcceptableData(event->mimeData()))
        return;
    try {
        // Cleared before the update, which then skips the hit test and gives every view the local
        // point (0, 0).
        m_drop_hover = false;
        updateTrackViewsWithDragInfo(Point(0, 0), MediaTime(0));
        bool taken = false;
        // The first view to take the data ends the search; the window gets it only when none does.
        for (const auto& view : m_track_views) {
            if (view->processMimeData(event, m_tracking_time)) {
                taken = true;
                break;
            }
        }
        if (!taken)
            m_document_window->processMimeData(event, nullptr, m_tracking_time.seconds());
        m_show_tracking_time = false;
        m_drop_hover = false;
        event->acceptProposedAction();
    } catch (...) {
        m_show_tracking_time = false;
        Orbel::Foundation::ExceptionManager::instance().logStandardException("TimelineView::dropEvent");
    }
    update();
}

// The local point stays (0, 0) without hover or when no frame holds the point.
void TimelineView::updateTrackViewsWithDragInfo(const Point& point, const MediaTime& time)
{
    Point local(0, 0);
    if (m_drop_hover)
        findTrackViewForDragging(local, point);
    for (const auto& view : m_track_views)
        view->draggingUpdated(local, time);
}
