#pragma once
// The timeline memento of a clip connector: its clip's state and its transition's (null without one).
#include "MotionFramework/Core/TimelineState.h"

namespace Orbel::MotionFramework {

class ClipConnectorTimelineState : public TimelineState {
public:
    ClipConnectorTimelineState(std::shared_ptr<TimelineState> clipState,
                               std::shared_ptr<TimelineState> transitionState);

    const std::shared_ptr<TimelineState>& clipState() const { return m_clip_state; }
    const std::shared_ptr<TimelineState>& transitionState() const { return m_transition_state; }

    // Equal clip states, and either no transition state on both sides or equal ones.
    bool isEqual(const std::shared_ptr<TimelineState>& other) const override;

private:
    std::shared_ptr<TimelineState> m_clip_state;
    std::shared_ptr<TimelineState> m_transition_state;
};

} // namespace Orbel::MotionFramework
