#pragma once
// The timeline memento of a key frame: its endpoint flag, hold, motion and the four ease values, all
// of which timeline drags change.
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/TimelineState.h"

namespace Orbel::MotionFramework {

class KeyFrameTimelineState : public TimelineState {
public:
    bool isMotionEndpoint = true;
    MediaTime holdDuration;
    MediaTime motionDuration;
    bool easeInEnabled = false;
    float easeIn = 0;
    bool easeOutEnabled = false;
    float easeOut = 0;

    // Equal to another key-frame state with exactly the same seven values.
    bool isEqual(const std::shared_ptr<TimelineState>& other) const override
    {
        const auto state = std::dynamic_pointer_cast<KeyFrameTimelineState>(other);
        return state && state->isMotionEndpoint == isMotionEndpoint && state->holdDuration == holdDuration
            && state->motionDuration == motionDuration && state->easeInEnabled == easeInEnabled
            && state->easeIn == easeIn && state->easeOutEnabled == easeOutEnabled && state->easeOut == easeOut;
    }
};

} // namespace Orbel::MotionFramework
