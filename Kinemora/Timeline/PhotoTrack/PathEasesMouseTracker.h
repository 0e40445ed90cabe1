#pragma once
// Dragging the ease markers of a selected path on the photo track (no Shift, no Command): the ease-out
// marker is tried first where the two overlap. The ease follows the pointer as a fraction of the travel,
// within [0, 1]; the other ease is pushed along so that the ease in never passes the ease out. A path
// without travel keeps its eases. One undo step per drag. Thread contract: main thread only.
#include "Kinemora/Timeline/PhotoTrack/PhotoTrackMouseTracker.h"

#include <memory>

namespace Orbel::MotionFramework {
class Path;
}

class PathEasesMouseTracker : public PhotoTrackMouseTracker {
public:
    using PhotoTrackMouseTracker::PhotoTrackMouseTracker;

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;

private:
    bool m_ease_out = false;
    float m_ease_in_at_press = 0;
    float m_ease_out_at_press = 1;
    std::shared_ptr<Orbel::MotionFramework::Path> m_path;
};
