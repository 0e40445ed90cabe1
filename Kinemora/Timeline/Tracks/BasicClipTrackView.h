#pragma once
// The base of the track views whose track clip is a composited clip (audio, titles and graphics): it
// draws the clips through a decorator of their kind, lists their markers and finds the clip under a
// point, the top layer first. Thread contract: main thread only.
#include "Kinemora/Timeline/Tracks/TrackView.h"

#include <list>

class BasicClipDecorator;

namespace Orbel::MotionFramework {
class NewCompositedClip;
}

class BasicClipTrackView : public TrackView {
public:
    using ClipPtr = std::shared_ptr<Orbel::MotionFramework::NewClip>;

    BasicClipTrackView(const Rectangle& frame, TimelineView* timeline, const boost::shared_ptr<DocumentTrack>& track,
                       float minimumHeight, float maximumHeight);

    // The track; a failed check for a photo track.
    const boost::shared_ptr<DocumentTrack>& basicClipTrack() const;
    // The track's composited clip, whose layers are the track's clips (bottom first).
    std::shared_ptr<Orbel::MotionFramework::NewCompositedClip> compositedClip() const;
    // Every clip in layer order through the decorator, each with its markers.
    void drawClips(QPainter& painter, const std::shared_ptr<BasicClipDecorator>& decorator, const Rectangle& bounds);
    // Every marker of every clip, at the clip's start plus the marker's time, on the track's bottom edge.
    MarkerInfoList markerInfos() override;
    // The topmost clip whose band holds the point: from the clip's start to its end across, from 2 pixels
    // below the track up to (not including) its top edge. Null when none does.
    ClipPtr findClipForPoint(const Point& point) const;
    ClipPtr findClipForPoint(const Point& point, const std::list<ClipPtr>& clips, const Rectangle& bounds) const;
};
