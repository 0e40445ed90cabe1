#pragma once
// Stretching a selected run of two or more path segments on the photo track by the end knob of its last
// path (no Shift, no Command): every hold, travel and transition inside the run scales with the run's
// length, live, as one undo step. A press on any other end knob is left to the end-hold tracker.
// Thread contract: main thread only.
#include "Kinemora/Timeline/PhotoTrack/PhotoTrackMouseTracker.h"

#include <memory>
#include <vector>

namespace Orbel::MotionFramework {
class Path;
}

class MotionPathStretchMouseTracker : public PhotoTrackMouseTracker {
public:
    using PhotoTrackMouseTracker::PhotoTrackMouseTracker;

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;

private:
    std::vector<std::shared_ptr<Orbel::MotionFramework::Path>> m_paths;
    std::vector<MediaTime> m_snap_times;
    // Where the run ended at the press, on the timeline.
    MediaTime m_end_time;
};
