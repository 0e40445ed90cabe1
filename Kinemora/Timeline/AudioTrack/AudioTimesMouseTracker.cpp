/*
 * Hit-tests four handles of the selected clip at the press, then turns pointer travel into a new
 * time for the handle that was hit. The press stores the clip, the handle's kind and value, and
 * the start times of clip and track. Each move adds the travel to the stored press value, not to
 * the result of the move before, so rounding and snapping do not build up.
 */
#include "Kinemora/Timeline/AudioTrack/AudioTimesMouseTracker.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/AudioClipTrackView.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "OrbelFoundation/Exception.h"

namespace MF = Orbel::MotionFramework;

namespace {

const char* const AudioTimesSource = "Kinemora/AudioTrackView";

} // namespace

AudioTimesMouseTracker::AudioTimesMouseTracker(AudioClipTrackView* trackView)
    : TimelineMouseTracker(trackView)
    , m_audio_track_view(trackView)
{
}

bool AudioTimesMouseTracker::mousePress(const QPointF& point, KeyState)
{
    m_clip = selection()->singleSelectedAudioClip();
    if (!m_clip)
        return false;
    const auto audio_track = m_audio_track_view->track()->audioTrack();
    DoThrowIn(AudioTimesSource, audio_track != NULL);
    const auto composited = audio_track->compositedClip();
    // The selection is not tied to this track, so a selected clip held by another container is
    // declined here.
    if (m_clip->audioClipContainer() != composited)
        return false;
    m_clip_start = composited->startTimeForClip(m_clip).seconds();
    m_track_start = m_audio_track_view->trackStartTime().seconds();
    const TrackView::Rectangle bounds = m_audio_track_view->contentBounds();
    const float scale = m_audio_track_view->timelineScale();
    // Turns a time within the clip into a view x. With clip start 2, track start 1, scale 10 and
    // bounds at x 5, clip time 3 gives (2 + 3 + 1) * 10 + 5 = 65.
    const auto xOf = [&](float clipTime) {
        return (m_clip_start + clipTime + m_track_start) * scale + bounds.origin.x();
    };
    // The in and out handles use one height and the fade handles the other, so a clip without
    // fades still has separate handles at the same x.
    const float low = bounds.origin.y() + 6;
    const float high = bounds.origin.y() + bounds.size.height - 3;
    const float in = m_clip->inTime().seconds();
    const float out = m_clip->outTime().seconds();
    const struct {
        int kind;
        float value;
        float y;
    } handles[] = {
        {MF::NewAudioClip::AUDIO_TIMING_IN, in, low},
        {MF::NewAudioClip::AUDIO_TIMING_OUT, out, low},
        {MF::NewAudioClip::AUDIO_TIMING_FADE_IN, in + m_clip->fadeInTime().seconds(), high},
        {MF::NewAudioClip::AUDIO_TIMING_FADE_OUT, out - m_clip->fadeOutTime().seconds(), high},
    };
    const TrackView::Point pressed(float(point.x()), float(point.y()));
    m_timing_kind = 0;
    m_value = 0;
    // The last handle hit wins.
    for (const auto& handle : handles) {
        // On a clip so narrow that the in and out handles overlap, the out handle is therefore
        // taken.
        if (pressed.isNear(TrackView::Point(xOf(handle.value), handle.y), 4)) {
            m_timing_kind = handle.kind;
            m_value = handle.value;
        }
    }
    if (m_timing_kind == 0)
        return false;
    m_snap_times.clear();
    timeline()->buildSnapTimes(m_snap_times, true);
    beginTracking();
    return true;
}

bool AudioTimesMouseTracker::mouseMove(const QPointF&, KeyState)
{
    if (!isTracking())
        return false;
    float dx = float(m_mouse_delta.x());
    const MF::MediaTime handleTime(m_clip_start + m_value);
    // The search ends at the first snap time that matches, so a later one cannot shift dx again.
    for (const MF::MediaTime& snap : m_snap_times)
        if (timeline()->checkSnapTime(snap, handleTime, dx))
            break;
    applyMove([&] {
        m_changed = true;
        // The scale is pixels per second: a press value of 2 and a dx of 30 at scale 20 give 2 +
        // 30 / 20 = 3.5.
        const float newValue = m_value + dx / m_audio_track_view->timelineScale();
        m_clip->setAudioTiming(m_timing_kind, MF::MediaTime(newValue));
        endChanges(MF::MediaTime(m_clip_start + m_track_start + newValue));
    });
    return true;
}

bool AudioTimesMouseTracker::mouseRelease(const QPointF&, KeyState)
{
    endTracking();
    return true;
}
