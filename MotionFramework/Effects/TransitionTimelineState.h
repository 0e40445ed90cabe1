#pragma once
// The timeline memento of a transition: its duration.
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/TimelineState.h"

namespace Orbel::MotionFramework {

class TransitionTimelineState : public TimelineState {
public:
    explicit TransitionTimelineState(const MediaTime& duration)
        : m_duration(duration)
    {
    }

    const MediaTime& duration() const { return m_duration; }

    // Equal to another transition state with exactly the same duration.
    bool isEqual(const std::shared_ptr<TimelineState>& other) const override
    {
        const auto state = std::dynamic_pointer_cast<TransitionTimelineState>(other);
        return state && state->m_duration == m_duration;
    }

private:
    MediaTime m_duration;
};

} // namespace Orbel::MotionFramework
