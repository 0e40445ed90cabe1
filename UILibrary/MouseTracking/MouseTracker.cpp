/*
 * Keeps the points and deltas of a drag current and hands the events on to the overridable hooks.
 * A press sets the origin, moves measure both deltas from it, and a release changes only the last
 * point. Double clicks and cursor queries leave this state alone, while key changes and lost
 * releases reuse the last point.
 */
#include "UILibrary/MouseTracking/MouseTracker.h"

#include <QCursor>

#include <cmath>

MouseTracker::MouseTracker() = default;

MouseTracker::~MouseTracker() = default;

bool MouseTracker::mouseDoubleClick(const QPointF&, KeyState)
{
    return false;
}

bool MouseTracker::mousePress(const QPointF&, KeyState)
{
    return false;
}

bool MouseTracker::mouseMove(const QPointF&, KeyState)
{
    return false;
}

bool MouseTracker::mouseRelease(const QPointF&, KeyState)
{
    return false;
}

bool MouseTracker::mouseCursor(const QPointF&, KeyState, QCursor&)
{
    return false;
}

bool MouseTracker::mouseReleaseLost(KeyState keys)
{
    return mouseReleaseEvent(m_mouse_point, keys);
}

bool MouseTracker::mousePressEvent(const QPointF& point, KeyState keys)
{
    m_mouse_press_point = point;
    m_mouse_point = point;
    m_mouse_delta = QPointF();
    m_mouse_constrained_delta = QPointF();
    return mousePress(point, keys);
}

bool MouseTracker::mouseMoveEvent(const QPointF& point, KeyState keys)
{
    m_mouse_point = point;
    m_mouse_delta = point - m_mouse_press_point;
    m_mouse_constrained_delta = m_mouse_delta;
    if (keys & Qt::ShiftModifier) {
        // The axis is chosen once, on the first Shift move, and a tie goes to the vertical. From a
        // press at (10, 10), a move to (14, 12) gives the delta (4, 2) and locks horizontally, so
        // a later move to (14, 30) still yields (4, 0).
        if (!m_axis_lock_set) {
            m_axis_lock_set = true;
            m_axis_lock_horizontal = std::abs(m_mouse_delta.x()) > std::abs(m_mouse_delta.y());
        }
        if (m_axis_lock_horizontal)
            m_mouse_constrained_delta.setY(0);
        else
            m_mouse_constrained_delta.setX(0);
    } else {
        // A move without Shift drops the lock, so the next Shift move chooses its axis afresh.
        m_axis_lock_set = false;
    }
    return mouseMove(point, keys);
}

bool MouseTracker::mouseReleaseEvent(const QPointF& point, KeyState keys)
{
    m_mouse_point = point;
    return mouseRelease(point, keys);
}

bool MouseTracker::mouseDoubleClickEvent(const QPointF& point, KeyState keys)
{
    return mouseDoubleClick(point, keys);
}

bool MouseTracker::mouseCursorEvent(const QPointF& point, KeyState keys, QCursor& cursor)
{
    return mouseCursor(point, keys, cursor);
}

bool MouseTracker::keyEvent(KeyState keys)
{
    return mouseMove(m_mouse_point, keys);
}
