#pragma once
// One kind of mouse interaction of a view (drag a clip, resize a track, scrub). The widget calls the
// entry points; subclasses override the five hooks, which decline (return false) by default. Points and
// deltas are in the widget's tracker coordinates: pixels, origin at the bottom left, y upwards.
// Main thread only.
#include <QPointF>

class QCursor;

class MouseTracker {
public:
    // Qt::KeyboardModifiers bits of the event (Shift is Qt::ShiftModifier).
    using KeyState = unsigned int;

    MouseTracker();
    virtual ~MouseTracker();

    virtual bool mouseDoubleClick(const QPointF& point, KeyState keys);
    virtual bool mousePress(const QPointF& point, KeyState keys);
    virtual bool mouseMove(const QPointF& point, KeyState keys);
    virtual bool mouseRelease(const QPointF& point, KeyState keys);
    // Fills in the cursor to show while the mouse hovers at the point; true when it did.
    virtual bool mouseCursor(const QPointF& point, KeyState keys, QCursor& cursor);
    // The release of the drag will never come (a popup or a modal dialog took it). By default the
    // tracker gets its release at its last point; a tracker that can return to the state of its press
    // does that instead.
    virtual bool mouseReleaseLost(KeyState keys);

    // Starts a drag at the point: both deltas become zero. The axis lock is kept.
    bool mousePressEvent(const QPointF& point, KeyState keys);
    // Updates the point and both deltas (Shift locks the constrained delta to one axis).
    bool mouseMoveEvent(const QPointF& point, KeyState keys);
    // Updates the point; the deltas keep their values from the last move.
    bool mouseReleaseEvent(const QPointF& point, KeyState keys);
    bool mouseDoubleClickEvent(const QPointF& point, KeyState keys);
    bool mouseCursorEvent(const QPointF& point, KeyState keys, QCursor& cursor);
    // A modifier key changed during the drag: a move at the last point with the new keys, the deltas
    // and the lock unchanged until the next real move.
    bool keyEvent(KeyState keys);

    const QPointF& lastMousePoint() const { return m_mouse_point; }

protected:
    QPointF m_mouse_press_point;
    QPointF m_mouse_point;
    QPointF m_mouse_delta;
    QPointF m_mouse_constrained_delta;
    bool m_axis_lock_set = false;
    bool m_axis_lock_horizontal = false;
};
