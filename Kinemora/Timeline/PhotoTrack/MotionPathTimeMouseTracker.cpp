/*
 * Turns a drag on one of a path's timing knobs into a new hold or motion duration. pressKnob finds
 * the path under the pointer and hands the grabbed key frame, its current duration and the knob's
 * time to beginTrackingTime, which keeps them for the whole drag. mouseMove works out the asked
 * value from that kept duration and the distance since the press, and setValue limits and stores
 * it. setValue also leaves the time to show in m_shown_time, which mouseMove passes to endChanges,
 * so it has to run first. The subclasses differ just in the knob they pass.
 */
#include "Kinemora/Timeline/PhotoTrack/MotionPathTimeMouseTracker.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackLayout.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"

#include <algorithm>
#include <cmath>

namespace MF = Orbel::MotionFramework;

namespace {

// Both floors are in seconds, like the durations setValue compares them with.
constexpr float MinimumMotion = 0.1f;
constexpr float MinimumBlankHold = 0.1f;

// Null when the key frame's container is not a NewMotionPath; setValue then changes nothing.
std::shared_ptr<MF::NewMotionPath> ownerOf(const MF::KeyFrame& keyFrame)
{
    return std::dynamic_pointer_cast<MF::NewMotionPath>(keyFrame.keyFrameContainer());
}

} // namespace

bool MotionPathTimeMouseTracker::pressKnob(const QPointF& point, KeyState keys, Knob knob)
{
    if (extendsOrToggles(keys))
        return false;
    const float scale = timeline()->scale();
    for (const auto& info : photoTrackView()->segmentInfos()) {
        const auto path = info->path();
        if (!path)
            continue;
        const PathTiming timing(*path);
        const PathHandles handles(*info, timing, scale);
        const auto& handle = knob == Knob::End ? handles.end
            : knob == Knob::StartHold          ? handles.startHold
                                               : handles.motion;
        if (!hitsHandle(point, handle))
            continue;
        selection()->setSingleSelectedSegment(path);
        const float start = photoTrack()->startTimeForSegment(path);
        const float duration = path->duration().seconds();
        switch (knob) {
        case Knob::End: {
            // A path that starts at the last key frame is that key frame's hold alone.
            const bool lone = path->endKeyFrame() == path->startKeyFrame;
            // In the lone case the end key frame is also the start key frame, so its hold is found
            // in pauseBefore, not in pauseAfter.
            beginTrackingTime(point, keys, path->endKeyFrame(), lone ? timing.pauseBefore : timing.pauseAfter,
                              start + duration, true);
            break;
        }
        case Knob::StartHold:
            beginTrackingTime(point, keys, path->startKeyFrame, timing.pauseBefore, start + timing.pauseBefore, true);
            break;
        case Knob::Motion:
            // The travel ends after the hold and the motion: a path starting at 10 s with a 2 s
            // hold and 3 s of motion has this knob at 15 s.
            beginTrackingTime(point, keys, path->startKeyFrame, timing.motion,
                              start + timing.pauseBefore + timing.motion, false);
            break;
        }
        return true;
    }
    return false;
}

void MotionPathTimeMouseTracker::beginTrackingTime(const QPointF&, KeyState, const KeyFramePtr& keyFrame, float value,
                                                   float grabbedTime, bool hold)
{
    m_key_frame = keyFrame;
    m_value = value;
    m_grabbed_time = grabbedTime;
    m_hold = hold;
    m_track_start = m_track_view->trackStartTime();
    // Collected once per press, so every move of the drag is tested against the same list while
    // the durations change.
    m_snap_times = snapTimes();
    beginTracking();
}

bool MotionPathTimeMouseTracker::mouseMove(const QPointF&, KeyState)
{
    if (!isTracking())
        return false;
    // A click, or a pointer back at the press before anything changed, edits nothing.
    if (m_mouse_delta.x() == 0 && !m_changed)
        return true;
    const float scale = timeline()->scale();
    // The time given is the knob's time at the press, because the mouse delta is measured from the
    // press too; the knob's current time would count the distance twice.
    const float dx = snappedDelta(m_track_start + MediaTime(m_grabbed_time), m_snap_times);
    // The scale is pixels per second: a 2 s hold dragged 25 pixels at a scale of 50 asks for 2.5
    // s.
    const float value = m_value + dx / scale;
    // Tested before applyMove, so a zero scale or a result that is not finite leaves the durations
    // untouched while the move still counts as handled.
    if (!(scale > 0) || !std::isfinite(value))
        return true;
    applyMove([this, value] { setValue(value); });
    endChanges(MediaTime(m_shown_time));
    return true;
}

void MotionPathTimeMouseTracker::setValue(float value)
{
    const auto path = ownerOf(*m_key_frame);
    if (!path)
        return;
    const auto& track = photoTrack();
    bool showsMotion = !m_hold;
    // The first key frame has no travel before it to shorten, so its negative values go to the
    // plain hold branch. Elsewhere a value of -0.5 with 2 s of travel before the hold stores a
    // hold of 0 and a travel of 1.5 s; with 0.3 s of travel the floor leaves 0.1 s.
    if (m_hold && value < 0 && m_key_frame != path->firstKeyFrame()) {
        // Past the start of the hold the travel before it gives way.
        const auto before = path->keyFrameBefore(m_key_frame);
        track->setHoldDurationForMotionPath(path, m_key_frame, 0);
        track->setMotionDurationForMotionPath(path, before,
                                              std::max(MinimumMotion, before->motionDuration().seconds() + value));
        showsMotion = true;
    } else if (m_hold) {
        // A first key frame dragged to -0.3 ends here with a hold of 0, or 0.1 on a blank image.
        const bool blank = std::dynamic_pointer_cast<MF::BlankImageSource>(path->imageSource()) != nullptr;
        track->setHoldDurationForMotionPath(path, m_key_frame, std::max(blank ? MinimumBlankHold : 0.0f, value));
    } else {
        track->setMotionDurationForMotionPath(path, m_key_frame, std::max(MinimumMotion, value));
    }
    // From here on a pointer back at the press is applied as well; otherwise the value of the last
    // move would stay.
    m_changed = true;
    // The durations are read back after the write, so the time follows the limited value and not
    // the pointer. For a plain hold, a track at 0 s, a clip at 10 s, a key frame 4 s into it and a
    // hold of 1.5 s give 15.5 s.
    m_shown_time = m_track_start.seconds() + track->startTimeForSequenceClip(path)
        + path->durationToKeyFrame(m_key_frame).seconds() + m_key_frame->holdDuration().seconds()
        + (showsMotion ? m_key_frame->motionDuration().seconds() : 0.0f);
}

bool MotionPathTimeMouseTracker::mouseRelease(const QPointF&, KeyState)
{
    // The last move has already stored its value, so nothing is written here.
    endTracking();
    return true;
}

bool EndHoldMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    return pressKnob(point, keys, Knob::End);
}

bool StartHoldMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    return pressKnob(point, keys, Knob::StartHold);
}

bool MotionDurationMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    return pressKnob(point, keys, Knob::Motion);
}
