#pragma once
// The time ruler above the timeline: seconds and frame subdivisions as ticks, the play time as a handle
// with its time beside it, and scrubbing (a press on the handle drags it; a press elsewhere on the ruler
// jumps the play time there and drags from there). It spans the track ruler column and the timeline, and
// follows the timeline's scale and horizontal scrolling. Draws with y upwards.
// Thread contract: main thread only.
#include "MotionFramework/Core/MediaTime.h"
#include "UILibrary/MouseTracking/MouseTrackerWidget.h"

#include <QPointer>
#include <QRectF>

#include <vector>

class DocumentWindowServices;
class QPainter;
class QScrollBar;
class TimelineView;

class TimelineRulerView : public MouseTrackerWidget {
    Q_OBJECT
public:
    using MediaTime = Orbel::MotionFramework::MediaTime;

    // The timeline must sit in its window's timeline scroll area already.
    explicit TimelineRulerView(TimelineView* timeline, QWidget* parent = nullptr);
    ~TimelineRulerView() override;

    // Ruler x of a time and back: the timeline's mapping moved by the track ruler column and the scroll.
    float mapTimeToX(const MediaTime& time) const;
    MediaTime mapXToTime(float x) const;
    MediaTime totalDuration() const;
    MediaTime playTime() const;
    void setPlayTime(const MediaTime& time);
    DocumentWindowServices* documentWindow() const;
    TimelineView* timelineView() const { return m_timeline_view; }
    QRectF drawnRulerRect() const;

    void drawHeaderBackground(QPainter& painter, const QRectF& rect) const;
    void drawRuler(QPainter& painter, float frameRate) const;
    void drawScrubber(QPainter& painter) const;
    void drawMarkers(QPainter& painter, const std::vector<MediaTime>& times) const;

public slots:
    void scrollBarChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int horizontalScroll() const;
    float trackRulerWidth() const;

    TimelineView* const m_timeline_view;
    QPointer<QScrollBar> m_scroll_bar;
};
