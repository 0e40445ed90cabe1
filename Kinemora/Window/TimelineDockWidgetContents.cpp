/*
 * Passes a resize of the dock's contents on to the timeline.
 */
#include "Kinemora/Window/TimelineDockWidgetContents.h"

#include "Kinemora/Timeline/TimelineView.h"

TimelineDockWidgetContents::TimelineDockWidgetContents(QScrollArea* scrollArea, TimelineView* timeline, QWidget* parent)
    : QWidget(parent)
    , m_scroll_area(scrollArea)
    , m_timeline(timeline)
{
}

void TimelineDockWidgetContents::resizeEvent(QResizeEvent* event)
{
    // The timeline is used unchecked, so it must outlive the last resize event.
    m_timeline->scrollAreaResized(m_scroll_area);
    QWidget::resizeEvent(event);
}
