// The time ruler above the window's timeline: it follows the timeline's scale and horizontal scroll, and
// scrubs the window's play time.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Timeline/Ruler/TimelineRulerView.h"
#include "Kinemora/Timeline/TimelineView.h"

#include "OrbelFoundation/Exception.h"

QWidget* DocumentWindow::makeTimelineRuler()
{
    DoThrowCheck(m_timeline != NULL);
    auto* ruler = new TimelineRulerView(m_timeline);
    ruler->setFocusPolicy(Qt::ClickFocus);
    return ruler;
}

void DocumentWindow::repaintTimelineRuler()
{
    m_timeline_ruler->update();
    emit timelineRulerRepainted();
}
