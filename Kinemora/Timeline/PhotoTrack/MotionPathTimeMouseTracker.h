#pragma once
// Retiming one key frame on the photo track: the end-hold, start-hold and motion knobs of a path. A press
// on a knob (no Shift, no Command) selects the path alone; each move sets the hold or the motion for the
// whole distance from the press, live, and the release leaves one undo step. A hold never goes below 0
// (0.1 s on a blank slide); an end hold dragged past its start shortens the travel before it instead,
// down to 0.1 s; a motion never goes below 0.1 s. No move stores a value that is not a finite number.
// Thread contract: main thread only.
#include "Kinemora/Timeline/PhotoTrack/PhotoTrackMouseTracker.h"

#include <memory>

namespace Orbel::MotionFramework {
class KeyFrame;
class Path;
} // namespace Orbel::MotionFramework

class MotionPathTimeMouseTracker : public PhotoTrackMouseTracker {
public:
    using PhotoTrackMouseTracker::PhotoTrackMouseTracker;

    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;

protected:
    using PathPtr = std::shared_ptr<Orbel::MotionFramework::Path>;
    using KeyFramePtr = std::shared_ptr<Orbel::MotionFramework::KeyFrame>;

    // The knobs of a path the subclasses grab.
    enum class Knob { End, StartHold, Motion };
    // The first path (track order) whose knob square holds the point is selected alone and its knob
    // grabbed; the press is taken when there is one.
    bool pressKnob(const QPointF& point, KeyState keys, Knob knob);
    void beginTrackingTime(const QPointF& point, KeyState keys, const KeyFramePtr& keyFrame, float value,
                           float grabbedTime, bool hold);

private:
    // The change of one move with the value it asks for.
    void setValue(float value);

    KeyFramePtr m_key_frame;
    float m_value = 0;
    float m_grabbed_time = 0;
    bool m_hold = true;
    MediaTime m_track_start;
    std::vector<MediaTime> m_snap_times;
    // The scrubber line's time after the last change.
    float m_shown_time = 0;
};

// The knob at the end of a path: the hold of its end key frame.
class EndHoldMouseTracker : public MotionPathTimeMouseTracker {
public:
    using MotionPathTimeMouseTracker::MotionPathTimeMouseTracker;
    bool mousePress(const QPointF& point, KeyState keys) override;
};

// The knob at the end of a path's first hold: the hold of its start key frame.
class StartHoldMouseTracker : public MotionPathTimeMouseTracker {
public:
    using MotionPathTimeMouseTracker::MotionPathTimeMouseTracker;
    bool mousePress(const QPointF& point, KeyState keys) override;
};

// The knob at the end of a path's travel: the motion of its start key frame.
class MotionDurationMouseTracker : public MotionPathTimeMouseTracker {
public:
    using MotionPathTimeMouseTracker::MotionPathTimeMouseTracker;
    bool mousePress(const QPointF& point, KeyState keys) override;
};
