#pragma once
// The base of the photo track's trackers: a timeline drag on one photo track view, with the modifier
// reading, the handle squares and the snapping the timing trackers share. Points are the timeline's
// tracker points (y upwards). Thread contract: main thread only.
#include "Kinemora/Timeline/Drags/TimelineMouseTracker.h"

#include <boost/shared_ptr.hpp>

#include <functional>
#include <vector>

class PhotoDocumentTrack;
class PhotoTrackView;

namespace Orbel::geometry {
class Point;
}

class PhotoTrackMouseTracker : public TimelineMouseTracker {
public:
    explicit PhotoTrackMouseTracker(PhotoTrackView* view);

protected:
    using MediaTime = Orbel::MotionFramework::MediaTime;

    PhotoTrackView* photoTrackView() const { return m_photo_track_view; }
    const boost::shared_ptr<PhotoDocumentTrack>& photoTrack() const;

    static bool holds(KeyState keys, Qt::KeyboardModifier modifier);
    // Shift or Command (Ctrl): such presses are selection clicks, never timing drags.
    static bool extendsOrToggles(KeyState keys);
    // Within the 8 x 8 hit square of the handle.
    static bool hitsHandle(const QPointF& point, const Orbel::geometry::Point& handle);

    // The pointer's horizontal distance from the press; with snapping on, set so that a handle at
    // `handleTime` lands on the first snap time it comes within reach of.
    float snappedDelta(const MediaTime& handleTime, const std::vector<MediaTime>& snapTimes) const;
    // Every track's snap times, the photo track's own left out (its drags ask without).
    std::vector<MediaTime> snapTimes() const;

    // The move of a selection click: the adjustment with the keys held, applied again at every move (with
    // Command each move toggles once more); the tracking time stays.
    bool adjustSelection(KeyState keys, const std::function<void(bool extend, bool toggle)>& adjust);

private:
    PhotoTrackView* const m_photo_track_view;
};
