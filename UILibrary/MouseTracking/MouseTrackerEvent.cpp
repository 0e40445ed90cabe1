/*
 * Replays the recorded events in order into a widget, after clearing its simulated click state.
 */
#include "UILibrary/MouseTracking/MouseTrackerEvent.h"

#include "UILibrary/MouseTracking/MouseTrackerWidget.h"

void MouseTrackerEventList::simulate(MouseTrackerWidget& widget) const
{
    widget.resetSimulatedClickState();
    for (const MouseTrackerEvent& event : m_events)
        widget.mouseTrackerEvent(event);
}
