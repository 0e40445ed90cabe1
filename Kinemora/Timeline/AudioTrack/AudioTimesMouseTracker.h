#pragma once
// Drags a handle of the single selected audio clip of its track: the in point, the out point, the end
// of the fade-in or the start of the fade-out. The handle snaps to the timeline's snap times whatever the
// snapping preference; the clip keeps its times consistent. A press away from every handle is declined,
// so it goes on to the clip drag. A live timeline drag: one undo step at the release.
// Thread contract: main thread only.
#include "Kinemora/Timeline/Drags/TimelineMouseTracker.h"

#include <memory>
#include <vector>

class AudioClipTrackView;

namespace Orbel::MotionFramework {
class NewAudioClip;
}

class AudioTimesMouseTracker : public TimelineMouseTracker {
public:
    explicit AudioTimesMouseTracker(AudioClipTrackView* trackView);

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;

    // The handle the press took (the kinds of NewAudioClip::setAudioTiming), 0 for none.
    int timingKind() const { return m_timing_kind; }

private:
    AudioClipTrackView* const m_audio_track_view;
    std::shared_ptr<Orbel::MotionFramework::NewAudioClip> m_clip;
    float m_clip_start = 0;
    float m_track_start = 0;
    int m_timing_kind = 0;
    // Seconds from the clip's start, at the press.
    float m_value = 0;
    std::vector<Orbel::MotionFramework::MediaTime> m_snap_times;
};
