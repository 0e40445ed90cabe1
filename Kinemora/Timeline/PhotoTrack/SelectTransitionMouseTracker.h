#pragma once
// Selecting the transitions of the photo track: a press within 6 pixels of a transition's span selects it
// (Shift extends from the anchor, Command toggles; any modifiers). Thread contract: main thread only.
#include "Kinemora/Timeline/PhotoTrack/PhotoTrackMouseTracker.h"

#include <memory>

namespace Orbel::MotionFramework {
class Transition;
}

class SelectTransitionMouseTracker : public PhotoTrackMouseTracker {
public:
    using PhotoTrackMouseTracker::PhotoTrackMouseTracker;

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;

private:
    std::shared_ptr<Orbel::MotionFramework::Transition> m_transition;
};
