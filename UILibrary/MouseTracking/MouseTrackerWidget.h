#pragma once
// A view whose mouse interaction is a list of trackers. A left press is offered to the trackers in
// order; the first that accepts owns the drag until a release of any button, and gets a move at the
// press point at once. Qt points become tracker points: x = qRound(x), y = height - qRound(y).
// A drag whose release never arrived (a popup or modal dialog took it) ends when the next press or
// double click comes, or when the widget loses the mouse with no button down, or when the modal window
// that blocked it goes with no button down: the owner then hears that its release was lost
// (MouseTracker::mouseReleaseLost). Main thread only.
#include "UILibrary/Widgets/BaseWidget.h"

#include <QPointF>

#include <memory>
#include <vector>

class MouseTracker;
struct MouseTrackerEvent;

class MouseTrackerWidget : public BaseWidget {
    Q_OBJECT
public:
    explicit MouseTrackerWidget(QWidget* parent = nullptr);
    ~MouseTrackerWidget() override;

    void addMouseTracker(const std::shared_ptr<MouseTracker>& tracker);
    // Leaves a drag in progress to its owner.
    void clearMouseTrackers();

    // Feeds one recorded event; its point is used as it is.
    void mouseTrackerEvent(const MouseTrackerEvent& event);
    void resetSimulatedClickState() { m_simulated_click_state = 0; }

    // Points in tracker coordinates, modifiers as Qt::KeyboardModifiers bits.
    virtual bool mouseDoubleClickEvent(const QPointF& point, unsigned int modifiers);
    virtual bool mousePressEvent(const QPointF& point, unsigned int modifiers);
    virtual bool mouseMoveEvent(const QPointF& point, unsigned int modifiers);
    virtual bool mouseReleaseEvent(const QPointF& point, unsigned int modifiers);
    virtual bool mouseCursorEvent(const QPointF& point, unsigned int modifiers);
    virtual bool mouseRightPressEvent(const QPointF& point, unsigned int modifiers);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QPointF trackerPoint(const QMouseEvent& event) const;
    // Tells an owner left from a lost release that its release was lost, and clears it.
    void endStaleDrag(unsigned int modifiers);
    bool keyChanged(QKeyEvent* event);

    std::shared_ptr<MouseTracker> m_mouse_tracker;
    std::vector<std::shared_ptr<MouseTracker>> m_mouse_trackers;
    int m_simulated_click_state = 0;
    QPointF m_simulated_press_point;
};
