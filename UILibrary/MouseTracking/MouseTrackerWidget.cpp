/*
 * Converts Qt mouse events to tracker points and routes them to the trackers; the Qt handlers are
 * a thin layer over overloads that take a point and modifier bits. The owner in m_mouse_tracker
 * steers the flow: while it is set, moves, releases and key changes go to it alone, and while it
 * is empty, a mouse move asks the trackers for a cursor. Recorded events skip the Qt layer and
 * enter at the point overloads, with a small state machine standing in for Qt's double click
 * detection.
 */
#include "UILibrary/MouseTracking/MouseTrackerWidget.h"

#include "UILibrary/MouseTracking/MouseTracker.h"
#include "UILibrary/MouseTracking/MouseTrackerEvent.h"

#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ExceptionManager.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

using Orbel::Foundation::ExceptionManager;

namespace {

// Recorded points count as one when both coordinates are this close.
bool samePoint(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) <= 1e-12 && std::abs(a.y() - b.y()) <= 1e-12;
}

unsigned int modifierBits(Qt::KeyboardModifiers modifiers)
{
    return static_cast<unsigned int>(modifiers);
}

} // namespace

MouseTrackerWidget::MouseTrackerWidget(QWidget* parent)
    : BaseWidget(parent)
{
    // Without this Qt sends moves only while a button is held, and the cursor could not follow the
    // hovering mouse.
    setMouseTracking(true);
}

MouseTrackerWidget::~MouseTrackerWidget() = default;

void MouseTrackerWidget::addMouseTracker(const std::shared_ptr<MouseTracker>& tracker)
{
    m_mouse_trackers.push_back(tracker);
}

void MouseTrackerWidget::clearMouseTrackers()
{
    m_mouse_trackers.clear();
}

QPointF MouseTrackerWidget::trackerPoint(const QMouseEvent& event) const
{
    // Rounds before flipping, so trackers get whole pixels: in a widget 100 high, (10.4, 29.6)
    // becomes (10, 70).
    return QPointF(qRound(event.localPos().x()), height() - qRound(event.localPos().y()));
}

void MouseTrackerWidget::endStaleDrag(unsigned int modifiers)
{
    if (!m_mouse_tracker)
        return;
    // The local pointer keeps the tracker alive through the call, and the member is empty before
    // it. A callback that comes back into this widget therefore finds no owner and cannot end the
    // same drag twice.
    const std::shared_ptr<MouseTracker> stale = std::move(m_mouse_tracker);
    m_mouse_tracker.reset();
    stale->mouseReleaseLost(modifiers);
}

// Tracker operations

bool MouseTrackerWidget::mousePressEvent(const QPointF& point, unsigned int modifiers)
{
    // An owner still set at a new press has missed its release. It is told first, before any
    // tracker sees the new press.
    endStaleDrag(modifiers);
    for (const auto& tracker : m_mouse_trackers) {
        // Trackers that decline have still stored the press point and zeroed their deltas, since
        // the entry point does so before it asks the hook. Those after the accepting one are not
        // asked.
        if (tracker->mousePressEvent(point, modifiers)) {
            m_mouse_tracker = tracker;
            // The result is that of the immediate move; the tracker owns the drag whatever it
            // returns.
            return tracker->mouseMoveEvent(point, modifiers);
        }
    }
    return false;
}

bool MouseTrackerWidget::mouseMoveEvent(const QPointF& point, unsigned int modifiers)
{
    return m_mouse_tracker ? m_mouse_tracker->mouseMoveEvent(point, modifiers) : false;
}

bool MouseTrackerWidget::mouseReleaseEvent(const QPointF& point, unsigned int modifiers)
{
    if (!m_mouse_tracker)
        return false;
    // Ownership ends before the owner is called, as in endStaleDrag, and the local pointer keeps
    // the owner alive until it returns.
    const std::shared_ptr<MouseTracker> owner = std::move(m_mouse_tracker);
    m_mouse_tracker.reset();
    owner->mouseReleaseEvent(point, modifiers);
    // A release that had an owner counts as handled, whatever the owner answered.
    return true;
}

bool MouseTrackerWidget::mouseDoubleClickEvent(const QPointF& point, unsigned int modifiers)
{
    endStaleDrag(modifiers);
    for (const auto& tracker : m_mouse_trackers) {
        // A tracker that takes the double click does not become the owner, so the release that
        // follows finds none and is reported as unhandled.
        if (tracker->mouseDoubleClickEvent(point, modifiers))
            return true;
    }
    // When no tracker wants the double click it acts as an ordinary press, so the second of two
    // quick clicks can still start a drag.
    return mousePressEvent(point, modifiers);
}

bool MouseTrackerWidget::mouseCursorEvent(const QPointF& point, unsigned int modifiers)
{
    // Hover lookup belongs to the time between drags. The Qt move handler clears the owner before
    // it comes here.
    DoThrowCheck(m_mouse_tracker == NULL);
    for (const auto& tracker : m_mouse_trackers) {
        // A new cursor for each tracker, so that whatever a declining one wrote into it does not
        // reach the next.
        QCursor cursor;
        if (tracker->mouseCursorEvent(point, modifiers, cursor)) {
            setCursor(cursor);
            return true;
        }
    }
    // Puts the arrow back after a hover over something with its own cursor, yet still reports that
    // no tracker answered.
    setCursor(Qt::ArrowCursor);
    return false;
}

bool MouseTrackerWidget::mouseRightPressEvent(const QPointF&, unsigned int)
{
    return false;
}

// Recorded events

void MouseTrackerWidget::mouseTrackerEvent(const MouseTrackerEvent& event)
{
    // Click states: 0 is no click, 1 pressed, 2 pressed and released, 3 double clicked. Press,
    // release, press at (5, 5) runs 1, 2, 3 and makes a double click; the next release returns to
    // 0, so a further press there is a plain one.
    switch (event.type) {
    case QEvent::MouseMove:
        // Moving off the press point breaks the click: the release then goes to 0 instead of 2,
        // and the next press cannot be a double click.
        if (!samePoint(event.point, m_simulated_press_point))
            m_simulated_click_state = 0;
        mouseMoveEvent(event.point, event.keys);
        break;
    case QEvent::MouseButtonRelease:
        m_simulated_click_state = m_simulated_click_state == 1 ? 2 : 0;
        mouseReleaseEvent(event.point, event.keys);
        break;
    case QEvent::MouseButtonPress:
        if (m_simulated_click_state == 2 && samePoint(event.point, m_simulated_press_point)) {
            mouseDoubleClickEvent(event.point, event.keys);
            m_simulated_click_state = 3;
        } else {
            mousePressEvent(event.point, event.keys);
            m_simulated_click_state = 1;
            m_simulated_press_point = event.point;
        }
        break;
    default:
        break;
    }
}

// Qt events

bool MouseTrackerWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::UngrabMouse:
    case QEvent::WindowBlocked:
    case QEvent::WindowUnblocked:
    case QEvent::WindowDeactivate:
    case QEvent::FocusOut:
        // The mouse went elsewhere (a modal window took the release and has gone); with no button down the
        // release of a drag can no longer come.
        if (m_mouse_tracker && QGuiApplication::mouseButtons() == Qt::NoButton)
            endStaleDrag(modifierBits(QGuiApplication::keyboardModifiers()));
        break;
    default:
        break;
    }
    // Ending a drag does not consume the event; the base class handles it in either case.
    return BaseWidget::event(event);
}

void MouseTrackerWidget::mousePressEvent(QMouseEvent* event)
{
    // Exceptions thrown by trackers are logged here and do not travel on into Qt's event dispatch.
    try {
        const QPointF point = trackerPoint(*event);
        const unsigned int modifiers = modifierBits(event->modifiers());
        bool handled = false;
        if (event->button() == Qt::LeftButton)
            handled = mousePressEvent(point, modifiers);
        else if (event->button() == Qt::RightButton)
            handled = mouseRightPressEvent(point, modifiers);
        if (handled)
            event->accept();
    } catch (...) {
        ExceptionManager::instance().logStandardException("MouseTrackerWidget::mousePressEvent");
    }
}

void MouseTrackerWidget::mouseReleaseEvent(QMouseEvent* event)
{
    try {
        if (mouseReleaseEvent(trackerPoint(*event), modifierBits(event->modifiers())))
            event->accept();
    } catch (...) {
        ExceptionManager::instance().logStandardException("MouseTrackerWidget::mouseReleaseEvent");
    }
}

void MouseTrackerWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    try {
        if (mouseDoubleClickEvent(trackerPoint(*event), modifierBits(event->modifiers())))
            event->accept();
    } catch (...) {
        ExceptionManager::instance().logStandardException("MouseTrackerWidget::mouseDoubleClickEvent");
    }
}

void MouseTrackerWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Exceptions here reach the application object's event notification.
    const QPointF point = trackerPoint(*event);
    const unsigned int modifiers = modifierBits(event->modifiers());
    bool handled = mouseMoveEvent(point, modifiers);
    if (!handled) {
        // Reached with no owner or with one that declined the move. The latter loses the drag
        // without hearing of a release, and the cursor lookup gets the empty owner it demands.
        m_mouse_tracker.reset();
        handled = mouseCursorEvent(point, modifiers);
    }
    if (handled)
        event->accept();
}

bool MouseTrackerWidget::keyChanged(QKeyEvent* event)
{
    // Runs for ordinary keys as well as modifiers, but passes on just the modifier bits. Without
    // an owner, or when the owner declines, the key goes on to the base class.
    return m_mouse_tracker && m_mouse_tracker->keyEvent(modifierBits(event->modifiers()));
}

void MouseTrackerWidget::keyPressEvent(QKeyEvent* event)
{
    try {
        if (keyChanged(event)) {
            event->accept();
            return;
        }
    } catch (...) {
        ExceptionManager::instance().logStandardException("MouseTrackerWidget::keyPressEvent");
        return;
    }
    BaseWidget::keyPressEvent(event);
}

void MouseTrackerWidget::keyReleaseEvent(QKeyEvent* event)
{
    try {
        if (keyChanged(event)) {
            event->accept();
            return;
        }
    } catch (...) {
        ExceptionManager::instance().logStandardException("MouseTrackerWidget::keyReleaseEvent");
        return;
    }
    BaseWidget::keyReleaseEvent(event);
}

void MouseTrackerWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepting the event keeps Qt from offering it to the parent widget.
    event->accept();
}
