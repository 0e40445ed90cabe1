#pragma once
// How the clips of one kind are drawn and retimed on a clip track (audio, titles and graphics): the
// per-kind strategy of BasicClipTrackView. A decorator is made afresh for each drawing pass or drag and
// holds nothing but its track. Thread contract: main thread only.
#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <memory>

#include <boost/shared_ptr.hpp>

class DocumentTrack;
class QPainter;
class Selection;
class TimelineView;

namespace Orbel::MotionFramework {
class NewClip;
}

class BasicClipDecorator {
public:
    using ClipPtr = std::shared_ptr<Orbel::MotionFramework::NewClip>;
    using MediaTime = Orbel::MotionFramework::MediaTime;

    explicit BasicClipDecorator(const boost::shared_ptr<DocumentTrack>& track);
    virtual ~BasicClipDecorator();

    // Draws one clip in the band `bounds` of the track, x = (time in track + track start) x scale + bounds.x.
    virtual void drawClip(QPainter& painter, const ClipPtr& clip, const Orbel::geometry::Rectangle& bounds, float scale,
                          bool selected, const boost::shared_ptr<DocumentTrack>& track,
                          const MediaTime& trackStartTime) = 0;
    virtual bool checkSnapTime(const MediaTime& snapTime, const ClipPtr& clip, const ClipPtr& otherClip, float& dx,
                               TimelineView* timeline);
    // The shortest a clip may be stretched to.
    virtual MediaTime minimumDuration() const;
    // New timing for a clip; a failed check for kinds that cannot be stretched.
    virtual void setClip(const ClipPtr& clip, const MediaTime& startTime, const MediaTime& duration,
                         const boost::shared_ptr<DocumentTrack>& track);
    virtual bool isClipSelected(const std::shared_ptr<Selection>& selection, const ClipPtr& clip) const = 0;

    const boost::shared_ptr<DocumentTrack>& track() const { return m_track; }

private:
    const boost::shared_ptr<DocumentTrack> m_track;
};
