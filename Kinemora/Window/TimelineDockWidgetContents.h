#pragma once
// The contents of the window's Timeline dock: when the dock resizes, the timeline first rescales to its
// scroll area and sizes itself to its layout. Thread contract: main thread only.
#include <QWidget>

class QScrollArea;
class TimelineView;

class TimelineDockWidgetContents : public QWidget {
public:
    TimelineDockWidgetContents(QScrollArea* scrollArea, TimelineView* timeline, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QScrollArea* const m_scroll_area;
    TimelineView* const m_timeline;
};
