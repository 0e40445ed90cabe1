/*
 * Moves one edge of an object clip with the pointer. The press finds the clip and its edge and
 * stores the decorator and snap times that the moves use. Each move turns the pointer's whole
 * offset from the press into a new start and duration, which the decorator applies to the clip,
 * and the release ends the tracking. Moves before a successful press are declined, because
 * tracking has not begun.
 */
#include "Kinemora/Timeline/ObjectTrack/StretchObjectClipsMouseTracker.h"

#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/ObjectClipDecorator.h"
#include "Kinemora/Timeline/Tracks/ObjectClipTrackView.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "OrbelFoundation/Exception.h"

#include <cmath>

namespace MF = Orbel::MotionFramework;

namespace {

const char* const StretchObjectSource = "Kinemora/ObjectTrackView";

} // namespace

ObjectClipMouseTracker::ObjectClipMouseTracker(ObjectClipTrackView* trackView)
    : TimelineMouseTracker(trackView)
    , m_object_track_view(trackView)
{
}

StretchObjectClipsMouseTracker::StretchObjectClipsMouseTracker(ObjectClipTrackView* trackView)
    : ObjectClipMouseTracker(trackView)
{
}

StretchObjectClipsMouseTracker::~StretchObjectClipsMouseTracker() = default;

bool StretchObjectClipsMouseTracker::mousePress(const QPointF& point, KeyState)
{
    m_decorator = std::make_shared<ObjectClipDecorator>(m_object_track_view->objectTrack());
    // Cleared first, so an edge from an earlier press cannot linger when the hit test finds none.
    m_edge = NoEdge;
    m_clip = std::dynamic_pointer_cast<MF::NewObjectClip>(m_object_track_view->findClipEndForPoint(
        TrackView::Point(float(point.x()), float(point.y())), m_object_track_view->compositedClip()->clips(),
        m_object_track_view->contentBounds(), m_edge));
    if (!m_clip)
        return false;
    // A clip that is already selected keeps the whole selection, yet m_clip alone is stretched.
    if (!selection()->selectionContainsObjectClip(m_clip))
        selection()->setSingleSelectedObjectClip(m_clip);
    m_snap_times.clear();
    timeline()->buildSnapTimes(m_snap_times, true);
    beginTracking();
    return true;
}

bool StretchObjectClipsMouseTracker::mouseMove(const QPointF& point, KeyState)
{
    if (!isTracking())
        return false;
    const auto object_track = m_object_track_view->track()->objectTrack();
    DoThrowIn(StretchObjectSource, object_track != NULL);
    const float pressDx = float(m_mouse_delta.x());
    // Back within a pixel of the press the clip stays as the last move left it.
    if (std::fabs(pressDx) < 1)
        return true;
    // The offset counts from the press, so the start and duration read in here must be those of
    // the press. Values left by the previous move would have the offset added to them again.
    applyMove([&] {
        float dx = pressDx;
        const auto& composited = object_track->compositedClip();
        const MF::MediaTime start = composited->startTimeForClip(m_clip);
        if (Preferences::instance()->snapToGrid()) {
            const MF::MediaTime edgeTime = m_edge == StartEdge ? start : composited->endTimeForClip(m_clip);
            // The search ends at the first snap time that takes hold, so the list's order decides
            // when several are within reach.
            for (const MF::MediaTime& snap : m_snap_times)
                if (timeline()->checkSnapTime(snap, edgeTime, dx))
                    break;
        }
        const float duration = m_clip->duration().seconds();
        const float minimum = m_decorator->minimumDuration().seconds();
        // Pixels over the scale give seconds: 100 pixels at a scale of 50 are 2 seconds.
        float dt = dx / m_object_track_view->timelineScale();
        MF::MediaTime newStart = start;
        float newDuration = duration;
        if (m_edge == StartEdge) {
            // The limit is put on dt, not on the duration, so that start and duration change by
            // the same amount and the end stays put. With start 10, duration 4 and minimum 1, a dt
            // of 3.5 is cut to 3: the clip starts at 13, lasts 1 and still ends at 14.
            if (minimum > duration - dt)
                dt = duration - minimum;
            newStart = start + MF::MediaTime(dt);
            newDuration = duration - dt;
        } else {
            // Here a shortening dt is negative: with duration 4 and minimum 1, -3.5 becomes -3 and
            // the clip lasts 1.
            if (minimum > duration + dt)
                dt = minimum - duration;
            newDuration = duration + dt;
        }
        m_decorator->setClip(m_clip, newStart, MF::MediaTime(newDuration), m_object_track_view->track());
        m_changed = true;
        // This is the time under the pointer, which can differ from the edge's time after snapping
        // or the minimum.
        endChanges(m_object_track_view->mapXToTime(float(point.x())));
    });
    return true;
}

bool StretchObjectClipsMouseTracker::mouseRelease(const QPointF&, KeyState)
{
    endTracking();
    return true;
}
