/*
 * Stretches a selected run of paths by the end knob of its last path. The press stores the run's
 * paths, its end time and the snap times; each move converts the snapped pointer offset to
 * seconds, has the track stretch the stored paths by it, and reports the new end.
 */
#include "Kinemora/Timeline/PhotoTrack/MotionPathStretchMouseTracker.h"

#include "Kinemora/Selection/SegmentConversions.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackLayout.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"

#include <cmath>

bool MotionPathStretchMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    if (extendsOrToggles(keys))
        return false;
    const auto chosen = selection();
    const auto& track = photoTrack();
    const float scale = timeline()->scale();
    for (const auto& info : photoTrackView()->segmentInfos()) {
        const auto path = info->path();
        if (!path || !hitsHandle(point, PathHandles(*info, PathTiming(*path), scale).end))
            continue;
        const SelectionRange run = chosen->selectedSegmentRange();
        // A run at index 3 with length 2 covers segments 3 and 4, so it ends with this path when 3
        // + 2 equals 4 + 1.
        const bool endsRun = run.location != Orbel::MotionFramework::NOT_FOUND && run.length >= 2
            && run.location + run.length == track->indexOfSegment(path) + 1;
        // The search goes on, since another path's knob may also be under the point.
        if (!endsRun)
            continue;
        m_paths = SegmentArrayToPathArray(chosen->sortedSegments());
        if (m_paths.empty())
            return false;
        const auto& last = m_paths.back();
        // The track's start is added because segment times count from the track, while snapping
        // compares timeline times.
        m_end_time =
            m_track_view->trackStartTime() + MediaTime(track->startTimeForSegment(last) + last->duration().seconds());
        m_snap_times = snapTimes();
        beginTracking();
        return true;
    }
    return false;
}

bool MotionPathStretchMouseTracker::mouseMove(const QPointF&, KeyState)
{
    if (!isTracking())
        return false;
    // A zero offset is skipped until something has changed. After that it must be applied, as it
    // brings the run back to its length at the press.
    if (m_mouse_delta.x() == 0 && !m_changed)
        return true;
    const float scale = timeline()->scale();
    // A zero scale makes this infinite or NaN, and the next test discards it before it reaches the
    // paths. At a scale of 20, 30 pixels are 1.5 seconds.
    const float change = snappedDelta(m_end_time, m_snap_times) / scale;
    if (!(scale > 0) || !std::isfinite(change))
        return true;
    applyMove([this, change] {
        // The change is the total since the press, not the step since the last move.
        photoTrack()->stretchPaths(m_paths, change);
        m_changed = true;
    });
    const auto& last = m_paths.back();
    const auto end = last->endKeyFrame();
    // The end is worked out again from the stretched key frames: the clip's start, the time to the
    // last path's end key frame, then that key frame's hold and motion. m_end_time still holds the
    // end at the press, which snapping needs.
    endChanges(m_track_view->trackStartTime()
               + MediaTime(photoTrack()->startTimeForSequenceClip(last->motionPath)
                           + last->motionPath->durationToKeyFrame(end).seconds() + end->holdDuration().seconds()
                           + end->motionDuration().seconds()));
    return true;
}

bool MotionPathStretchMouseTracker::mouseRelease(const QPointF&, KeyState)
{
    endTracking();
    return true;
}
