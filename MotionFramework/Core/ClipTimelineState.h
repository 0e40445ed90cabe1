#pragma once
// The timeline memento of the clip base: the states of the clip's markers, in the clip's marker order.
// Every clip kind's own state embeds one.
#include <vector>

#include "MotionFramework/Core/TimelineState.h"

namespace Orbel::MotionFramework {

class ClipTimelineState : public TimelineState {
public:
    explicit ClipTimelineState(std::vector<std::shared_ptr<TimelineState>> markerStates);

    const std::vector<std::shared_ptr<TimelineState>>& markerStates() const { return m_marker_states; }

    // Lists of the same length whose states are equal position by position.
    bool isEqual(const std::shared_ptr<TimelineState>& other) const override;

private:
    std::vector<std::shared_ptr<TimelineState>> m_marker_states;
};

} // namespace Orbel::MotionFramework
