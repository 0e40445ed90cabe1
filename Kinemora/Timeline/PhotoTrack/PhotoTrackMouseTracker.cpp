/*
 * Gives the photo track's trackers their common steps: reading modifiers, testing handles,
 * snapping and changing the selection. A tracker that snaps collects snapTimes at the press and
 * passes the list to snappedDelta at each move. A tracker that selects hands its change to
 * adjustSelection, which runs it as one move of the drag.
 */
#include "Kinemora/Timeline/PhotoTrack/PhotoTrackMouseTracker.h"

#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackLayout.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"

PhotoTrackMouseTracker::PhotoTrackMouseTracker(PhotoTrackView* view)
    : TimelineMouseTracker(view)
    , m_photo_track_view(view)
{
}

const boost::shared_ptr<PhotoDocumentTrack>& PhotoTrackMouseTracker::photoTrack() const
{
    return m_photo_track_view->photoTrack();
}

bool PhotoTrackMouseTracker::holds(KeyState keys, Qt::KeyboardModifier modifier)
{
    return (keys & static_cast<KeyState>(modifier)) != 0;
}

bool PhotoTrackMouseTracker::extendsOrToggles(KeyState keys)
{
    // On macOS Qt reports the Command key as ControlModifier.
    return holds(keys, Qt::ShiftModifier) || holds(keys, Qt::ControlModifier);
}

bool PhotoTrackMouseTracker::hitsHandle(const QPointF& point, const Orbel::geometry::Point& handle)
{
    return HandleHitSquare(handle).contains(Orbel::geometry::Point(float(point.x()), float(point.y())));
}

float PhotoTrackMouseTracker::snappedDelta(const MediaTime& handleTime, const std::vector<MediaTime>& times) const
{
    float dx = float(m_mouse_delta.x());
    if (!Preferences::instance()->snapToGrid())
        return dx;
    // The loop stops at the first time accepted, so with two in reach the order of the list
    // decides, not which is nearer.
    for (const MediaTime& time : times)
        if (timeline()->checkSnapTime(time, handleTime, dx))
            break;
    return dx;
}

std::vector<PhotoTrackMouseTracker::MediaTime> PhotoTrackMouseTracker::snapTimes() const
{
    std::vector<MediaTime> times;
    timeline()->buildSnapTimes(times, false);
    return times;
}

bool PhotoTrackMouseTracker::adjustSelection(KeyState keys, const std::function<void(bool, bool)>& adjust)
{
    if (!isTracking())
        return false;
    // Both flags can be true at once; what that means is left to the callback.
    const bool extend = holds(keys, Qt::ShiftModifier);
    const bool toggle = holds(keys, Qt::ControlModifier);
    applyMove([&] { adjust(extend, toggle); });
    endChanges(timeline()->trackingTime());
    return true;
}
