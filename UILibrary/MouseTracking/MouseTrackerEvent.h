#pragma once
// Recorded mouse events replayed into a widget, for the views' interaction tests. Points are already in
// tracker coordinates. Main thread only.
#include "UILibrary/MouseTracking/MouseTracker.h"

#include <QEvent>
#include <QPointF>

#include <vector>

class MouseTrackerWidget;

struct MouseTrackerEvent {
    // QEvent::MouseButtonPress, MouseButtonRelease or MouseMove; other types are ignored.
    QEvent::Type type = QEvent::None;
    QPointF point;
    MouseTracker::KeyState keys = 0;
};

class MouseTrackerEventList {
public:
    void append(const MouseTrackerEvent& event) { m_events.push_back(event); }
    const std::vector<MouseTrackerEvent>& events() const { return m_events; }

    // Feeds the events in order, starting with a fresh click state: a press, release and press at one
    // point make press, release and double click.
    void simulate(MouseTrackerWidget& widget) const;

private:
    std::vector<MouseTrackerEvent> m_events;
};
