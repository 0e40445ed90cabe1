#pragma once
// One track of the document in the timeline: it draws the track, and gives the timeline the mouse
// trackers, snap times, context-menu entries, drop handling and marker places of the track. Track views
// are plain objects held by the timeline; their coordinates are the timeline's, y upwards (origin at the
// bottom left). The height in use is the track clip's attribute "track-height", so it is undoable and
// saved with the document. Thread contract: main thread only.
#include "Kinemora/Timeline/Tracks/MarkerInfo.h"
#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

class DocumentTrack;
class DocumentWindowServices;
class MouseTrackerWidget;
class QDropEvent;
class QMenu;
class QPainter;
class Selection;
class TimelineView;

namespace Orbel::MotionFramework {
class NewClip;
}

class TrackView {
public:
    using Rectangle = Orbel::geometry::Rectangle;
    using Point = Orbel::geometry::Point;
    using MediaTime = Orbel::MotionFramework::MediaTime;
    using MarkerInfoList = std::vector<std::shared_ptr<MarkerInfo>>;

    // The clip attribute that keeps a track's height.
    static const wchar_t TrackHeightKey[];

    TrackView(const Rectangle& frame, TimelineView* timeline, const boost::shared_ptr<DocumentTrack>& track,
              float minimumHeight, float maximumHeight);
    virtual ~TrackView();

    // The document, the selection or the focus changed.
    virtual void documentChanged();
    virtual void drawContent(QPainter& painter, const Rectangle& visibleRect) = 0;
    // Adds the view's trackers to the widget's list, in the view's order; called at every press.
    virtual void addMouseTrackers(MouseTrackerWidget* widget);
    // Draws the content with the part of the timeline the scroll area shows, y upwards.
    virtual void paint(QPainter& painter);
    // Appends the times the track offers for snapping; the timeline appends `more` after `times`.
    virtual void buildSnapTimes(std::vector<MediaTime>& times, std::vector<MediaTime>& more, bool flag,
                                const std::shared_ptr<Selection>& selection);
    // Snapping of one dragged clip of the track; dx is adjusted when it snaps.
    virtual bool checkSnapTime(const MediaTime& snapTime, float& dx,
                               const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip);
    // Where a drag of data over the timeline is, relative to this view.
    virtual void draggingUpdated(const Point& localPoint, const MediaTime& time);
    // Takes a drop at the time; true when it did.
    virtual bool processMimeData(QDropEvent* event, const MediaTime& time);
    virtual void buildContextMenu(const Point& localPoint, QMenu* menu);
    virtual MarkerInfoList markerInfos();

    TimelineView* timelineView() const { return m_timeline_view; }
    const boost::shared_ptr<DocumentTrack>& track() const { return m_track; }
    const Rectangle& frame() const { return m_frame; }
    void setFrame(const Rectangle& frame) { m_frame = frame; }
    float minimumHeight() const { return m_minimum_height; }
    float maximumHeight() const { return m_maximum_height; }

    // The band clips are drawn in: the timeline's content band across, the frame up.
    Rectangle contentBounds() const;
    MediaTime trackStartTime() const;
    // The track clip's "track-height", or the height the view was made with when the clip has none.
    float trackHeight() const;
    // Clamped into the view's range and stored on the track clip; the timeline lays out again at once.
    void setTrackHeight(float height);
    void setNeedsDisplay();
    DocumentWindowServices* documentWindow() const;
    bool hasFocus() const;
    float timelineScale() const;
    float mapTimeToX(const MediaTime& time) const;
    MediaTime mapXToTime(float x) const;

private:
    TimelineView* const m_timeline_view;
    const boost::shared_ptr<DocumentTrack> m_track;
    Rectangle m_frame;
    const float m_initial_height;
    const float m_minimum_height;
    const float m_maximum_height;
};
