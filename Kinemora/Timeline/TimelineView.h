#pragma once
// The timeline of a document window: one widget inside the window's timeline scroll area that stacks a
// track view per track of the document (the first at the top, 1-pixel gaps), maps time to x
// (x = time x scale + 12), draws the tracks, the hint of an empty document and the play-time line, offers
// left presses to the trackers the track views add, routes context menus and drops to the track views,
// gives every drag the snapping rule and its snap times, and brackets live drags for the window.
// The scale follows the window's zoom value in [0, 1] (0: the whole movie fills the view; 1: two seconds).
// Drawing and hit testing use y upwards, origin at the bottom left, as the trackers get their points.
// Thread contract: main thread only.
#include "Kinemora/Timeline/TimelineGeometry.h"
#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "UILibrary/MouseTracking/MouseTrackerWidget.h"

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>
#include <boost/unordered_map.hpp>

class DocumentTrack;
class DocumentWindowServices;
class MacPasteboardMimeExtras;
class PhotoTrackView;
class QMimeData;
class QScrollArea;
class TrackView;

namespace Orbel::Foundation {
class FloatNumberValue;
}
namespace Orbel::MotionFramework {
class MediaTimeValue;
class NewClip;
class TimelineState;
} // namespace Orbel::MotionFramework

class TimelineView : public MouseTrackerWidget {
    Q_OBJECT
public:
    using MediaTime = Orbel::MotionFramework::MediaTime;
    using Rectangle = Orbel::geometry::Rectangle;
    using Point = Orbel::geometry::Point;
    using Size = Orbel::geometry::Size;
    using TrackViewList = std::vector<std::shared_ptr<TrackView>>;

    // The window's action manager must hold "moveRight" and "moveLeft"; their shortcuts reach the view.
    TimelineView(DocumentWindowServices* window, QWidget* parent = nullptr);
    ~TimelineView() override;

    // Wiring by the window: the values, then windowDidLoad, which builds the track views.
    void setPlayTimeValue(const std::shared_ptr<Orbel::MotionFramework::MediaTimeValue>& play_time_value);
    void setTimelineZoomValue(const std::shared_ptr<Orbel::Foundation::FloatNumberValue>& timeline_zoom_value);
    void windowDidLoad();
    void tracksChanged();
    void documentChanged();
    void selectionChanged();
    void imageSourceChangedForSequenceClip(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip, bool flag);
    void scrollAreaResized(QScrollArea* scrollArea);

    DocumentWindowServices* documentWindow() const { return m_document_window; }
    const TrackViewList& trackViews() const { return m_track_views; }
    float scale() const { return m_scale; }
    MediaTime totalDuration() const;
    MediaTime startTimeForTrack(const boost::shared_ptr<DocumentTrack>& track) const;
    MediaTime playTime() const;

    // Geometry.
    float mapTimeToX(const MediaTime& time) const;
    // 0 when the scale is 0.
    MediaTime mapXToTime(float x) const;
    float mapDurationToWidth(const MediaTime& duration) const;
    // (12, 3, width - 18, height - 2): the band clips are drawn in across.
    Rectangle contentRect() const;
    // The scroll values and the viewport size of the window's timeline scroll area (Qt's y downwards).
    Rectangle documentVisibleRect() const;
    Point viewOffset() const;
    Size maximumVisibleSize() const;

    // Snapping: true, and dx set so that the time lands on the snap time, when the time moved by dx pixels
    // comes strictly within 6 pixels of it.
    bool checkSnapTime(const MediaTime& snapTime, const MediaTime& time, float& dx) const;
    // Every track view's snap times in list order, then every view's further times.
    void buildSnapTimes(std::vector<MediaTime>& times, bool flag) const;

    // The live-drag bracket of the timeline's trackers; the window refreshes its views during the drag.
    void beginTracking();
    void continueTracking();
    void endTracking();
    void toggleInTracking();
    bool isInTracking() const { return m_in_tracking; }
    // While shown, the play-time line and the ruler's label show the tracking time instead of the play time.
    void setShowTrackingTime(bool show) { m_show_tracking_time = show; }
    bool showsTrackingTime() const { return m_show_tracking_time; }
    void setTrackingTime(const MediaTime& time) { m_tracking_time = time; }
    const MediaTime& trackingTime() const { return m_tracking_time; }

    // Layout: places the track views and returns the content size.
    Size layoutTracks();
    void resizeToLayout();
    void setScale(float scale);
    void updateScale();

    // The first track view whose frame holds the point, the local point set relative to its frame;
    // null (the local point untouched) when none does.
    std::shared_ptr<TrackView> findTrackViewForDragging(Point& localPoint, const Point& point) const;
    std::shared_ptr<TrackView> trackViewForClip(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip) const;
    std::shared_ptr<PhotoTrackView> photoTrackView() const;

    void scrollTimeToVisible(const MediaTime& time);
    void scrollScrubberToVisible();
    // Scrolls vertically, as little as it takes, until the rows of the tracks show (as much of them as
    // fits); a track without a row (or null) is passed over. The window calls it after a command adds rows.
    void scrollTracksToVisible(const std::vector<boost::shared_ptr<DocumentTrack>>& tracks);
    void scrollPoint(const Point& point);
    float timelineZoom() const;
    void setZoom(float zoom);

    // For the interaction checks: the horizontal scroll position in [0, 1]; the band of the n-th audio
    // or object track view (zeros when there are fewer); a clip's rectangle in its object track view.
    float scrollPosition() const;
    Rectangle audioRectForTestByIndex(unsigned int index) const;
    Rectangle titleRectForTestByIndex(unsigned int index) const;
    Rectangle rectForClip(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip) const;

    // Whether a drag carries data the timeline takes: URLs or timeline data.
    static bool isAcceptableData(const QMimeData* data);

    bool mousePressEvent(const QPointF& point, unsigned int modifiers) override;
    using MouseTrackerWidget::mousePressEvent;

public slots:
    void moveToBeginningOfDocument();
    void moveToEndOfDocument();
    void moveToEndOfLine();
    void moveToBeginningOfLine();
    void moveUp();
    void moveLeft();
    void moveDown();
    void moveRight();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildTrackViews();
    void tellTrackViewsDocumentChanged();
    void timelineZoomValueChanged();
    void playTimeValueChanged();
    void updateTrackViewsWithDragInfo(const Point& point, const MediaTime& time);
    void paintTimeline(QPainter& painter);
    QScrollArea* scrollArea() const;
    template <typename View>
    Rectangle bandOfTrackView(unsigned int index) const;

    TrackViewList m_track_views;
    boost::unordered_map<boost::shared_ptr<DocumentTrack>, std::shared_ptr<TrackView>> m_track_view_for_track;
    DocumentWindowServices* const m_document_window;
    std::shared_ptr<MacPasteboardMimeExtras> m_pasteboard_mime;
    bool m_drop_hover = false;
    bool m_in_tracking = false;
    bool m_show_tracking_time = false;
    MediaTime m_tracking_time;
    float m_scale = 1;
    float m_last_zoom = 1;
    float m_last_duration = 0;
    float m_visible_start_time = 0;
    float m_visible_end_time = 0;
    std::shared_ptr<Orbel::MotionFramework::MediaTimeValue> m_play_time_value;
    boost::signals2::connection m_play_time_connection;
    std::shared_ptr<Orbel::Foundation::FloatNumberValue> m_zoom_value;
    boost::signals2::connection m_zoom_connection;
    bool m_layout_suspended = true;
    MediaTime m_zoom_anchor_time;
    std::shared_ptr<Orbel::MotionFramework::TimelineState> m_last_timeline_state;
};
