#pragma once
// The photo track in the timeline, heights from 16 to 100 pixels: each sequence clip a rounded box with
// its thumbnail and the timeline of its motion path (holds, travels shaped by the eases, knobs), the
// transitions between clips, the clips' markers and, with more than one layout group, a bar per group
// above the clips. The layout is recomputed from the model at every use (PhotoTrackView.cpp); the strip
// is drawn into a cached image that is only copied until the visible area or the scale changes or the
// document, selection or focus changes (PhotoTrackViewDrawing.cpp). Thread contract: main thread only.
#include "Kinemora/Timeline/Tracks/PhotoTrackLayout.h"
#include "Kinemora/Timeline/Tracks/TrackView.h"

#include <QImage>
#include <QRect>

#include <memory>
#include <utility>
#include <vector>

class PhotoDocumentTrack;
class PhotoStripSelection;
struct PhotoLayout;
class QPointF;

namespace Orbel::MotionFramework {
class KeyFrame;
}
namespace Orbel::Imaging {
class ImageModel;
}

class PhotoTrackView : public TrackView {
public:
    using SequenceClipInfoList = std::vector<std::shared_ptr<SequenceClipInfo>>;
    using SegmentInfoList = std::vector<std::shared_ptr<SegmentInfo>>;
    using ClipPtr = std::shared_ptr<Orbel::MotionFramework::NewClip>;

    // A clip area taller than this holds two rows of clips.
    static constexpr float OneRowHeight = 32;
    // The band above the clips that holds the layout bars.
    static constexpr float LayoutBandHeight = 10;

    PhotoTrackView(const Rectangle& frame, TimelineView* timeline,
                   const boost::shared_ptr<PhotoDocumentTrack>& photoTrack);
    ~PhotoTrackView() override;

    // Discards the cached strip.
    void documentChanged() override;
    void drawContent(QPainter& painter, const Rectangle& visibleRect) override;
    // The trackers in the order a press is offered to them (PhotoTrackViewTrackers.cpp).
    void addMouseTrackers(MouseTrackerWidget* widget) override;
    // With `flag`: 0 and the track's end to `times`, every clip's start and end to `more`. Without it
    // nothing (the track's own drags ask so).
    void buildSnapTimes(std::vector<MediaTime>& times, std::vector<MediaTime>& more, bool flag,
                        const std::shared_ptr<Selection>& selection) override;
    // Per clip in track order, per marker in the clip's order, at the bottom of the clip's box.
    MarkerInfoList markerInfos() override;
    // Drag-and-drop, menu and drops (PhotoTrack/PhotoTrackViewDragAndDrop.cpp).
    // Every segment box under the point (relative to the frame) selects its segment and adds its items.
    void buildContextMenu(const Point& localPoint, QMenu* menu) override;
    // Before the clip the drop falls on (DropPlace.h), through the window; always taken.
    bool processMimeData(QDropEvent* event, const MediaTime& time) override;
    // Starts the drag-and-drop of the window's selection (SequenceClipDrag.h); the point is not used.
    void beginSequenceClipDrag(const QPointF& point);

    const boost::shared_ptr<PhotoDocumentTrack>& photoTrack() const { return m_photo_track; }

    // Layout.
    // The track has more than one layout group.
    bool showLayout() const;
    // The content bounds, 10 pixels lower when the layout bars are shown above.
    Rectangle sequenceClipArea() const;
    SequenceClipInfoList sequenceClipInfos() const;
    // Fails "ASSERT FAILED sequence_clip != NULL" for an info without clip.
    SegmentInfoList segmentInfosForSequenceClip(const SequenceClipInfo& info) const;
    // Every clip's segment infos in track order.
    SegmentInfoList segmentInfos() const;
    // The box of the clip; all zeros when it is not on the track.
    Rectangle timeRectForSequenceClip(const ClipPtr& clip) const;
    // A point over the knob of the key frame, for the interaction checks; (0, 0) when it is on no path.
    Point hitPointForKeyFrame(const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame) const;
    // The span of the transition after the clip, ending at the box's right edge: on the area's centre line
    // with two rows; with one row 3 pixels above the area's bottom for drawing, on it for hitting.
    // The info must have a transition.
    std::pair<Point, Point> transitionSpan(const SequenceClipInfo& info, bool forHitting) const;
    // The area of a layout group's bar above the clips (the drawn bar is 2 pixels narrower each side).
    Rectangle layoutBarRect(const PhotoLayout& layout) const;

    // The picture of a clip changed: the strip is drawn again.
    void imageSourceImageDidChange();

    // When set, a clip drag never turns into a drag-and-drop (the interaction checks set it).
    bool dragOutDisabled() const { return m_drag_out_disabled; }
    void setDragOutDisabled(bool disabled) { m_drag_out_disabled = disabled; }

    // Drawing (PhotoTrackViewDrawing.cpp), in the timeline's content coordinates.
    void drawSequenceClips(QPainter& painter, const std::shared_ptr<Selection>& selection,
                           const SequenceClipInfoList& infos);
    void drawTransitions(QPainter& painter, const std::shared_ptr<Selection>& selection,
                         const SequenceClipInfoList& infos) const;
    void drawLayouts(QPainter& painter, const std::shared_ptr<Selection>& selection) const;
    void drawBackgroundForSequenceClip(QPainter& painter, const Rectangle& rect, bool selected) const;
    // `flag` is not used.
    void drawImageForSequenceClip(QPainter& painter, const boost::shared_ptr<Orbel::Imaging::ImageModel>& model,
                                  const Rectangle& rect, bool flag) const;
    void drawPaths(QPainter& painter, const std::shared_ptr<Selection>& selection, const SegmentInfoList& infos) const;
    void drawKnobs(QPainter& painter, const std::shared_ptr<Selection>& selection, const SegmentInfoList& infos) const;
    void drawMarkersForSequenceClip(QPainter& painter, const std::shared_ptr<Selection>& selection,
                                    const Rectangle& rect, const ClipPtr& clip, float startTime) const;
    static void drawTimelineFromPoint(QPainter& painter, const QPointF& from, const QPointF& to, bool selected);
    static void drawEaseIn(QPainter& painter, float easeIn, float easeOut, const QPointF& from, const QPointF& to);

    // The cached strip (null until drawn and after a discard) and the area it was drawn for.
    const QImage& cachedImage() const { return m_cached_image; }
    const QRect& cachedRect() const { return m_cached_rect; }

private:
    void drawClips(QPainter& painter, const std::shared_ptr<Selection>& selection, const PhotoStripSelection& selected,
                   const SequenceClipInfoList& infos);
    void drawPaths(QPainter& painter, const PhotoStripSelection& selected, const SegmentInfoList& infos) const;
    void drawKnobs(QPainter& painter, const PhotoStripSelection& selected, const SegmentInfoList& infos) const;

    QRect m_cached_rect;
    float m_cached_scale = 0;
    QImage m_cached_image;
    bool m_drag_out_disabled = false;
    const boost::shared_ptr<PhotoDocumentTrack> m_photo_track;
};
