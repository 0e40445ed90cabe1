#pragma once
// The column of track headers left of the timeline, one beside each track: selected tracks in blue,
// clicks select tracks (Shift extends, Command toggles, a double click selects every track), and
// dragging a header's lower edge changes its track's height as one undo step. Follows the timeline's
// vertical scrolling. Draws and takes points with y upwards.
// Thread contract: main thread only.
#include "OrbelFoundation/GeometryPrimitives.h"
#include "UILibrary/MouseTracking/MouseTrackerWidget.h"

#include <QPointer>

#include <memory>

class QScrollBar;
class Selection;
class TimelineView;
class TrackView;

class TrackRulerView : public MouseTrackerWidget {
    Q_OBJECT
public:
    using Point = Orbel::geometry::Point;
    using Rectangle = Orbel::geometry::Rectangle;

    // The timeline must sit in its window's timeline scroll area already.
    explicit TrackRulerView(TimelineView* timeline, QWidget* parent = nullptr);
    ~TrackRulerView() override;

    void setSelection(const std::shared_ptr<Selection>& selection) { m_selection = selection; }
    const std::shared_ptr<Selection>& selection() const { return m_selection; }
    TimelineView* timelineView() const { return m_timeline_view; }

    // The track view's frame moved into the ruler, so that it lies beside its strip.
    Rectangle trackViewFrame(const TrackView& view) const;
    // The first track whose header holds the point; null when none does.
    std::shared_ptr<TrackView> findTrackViewForPoint(const Point& point) const;
    // The first track whose header's lower edge passes within 4 pixels of the point; null when none does.
    std::shared_ptr<TrackView> findResizeTrackViewForPoint(const Point& point) const;

public slots:
    void scrollBarChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintHeaders(QPainter& painter);

    TimelineView* const m_timeline_view;
    std::shared_ptr<Selection> m_selection;
    QPointer<QScrollBar> m_scroll_bar;
};
