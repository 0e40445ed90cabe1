#pragma once
// The timeline memento of a composited clip: its state as a clip, then the state of each layer, bottom
// first.
#include <vector>

#include "MotionFramework/Core/TimelineState.h"

namespace Orbel::MotionFramework {

class CompositedClipTimelineState : public TimelineState {
public:
    CompositedClipTimelineState() = default;
    CompositedClipTimelineState(std::shared_ptr<TimelineState> clipState,
                                std::vector<std::shared_ptr<TimelineState>> clipCompositorStates);

    const std::shared_ptr<TimelineState>& clipState() const { return m_clip_state; }
    const std::vector<std::shared_ptr<TimelineState>>& clipCompositorStates() const { return m_clip_compositor_states; }

    // Layer lists of the same length, equal clip states, and layer states equal pair by pair.
    bool isEqual(const std::shared_ptr<TimelineState>& other) const override;

private:
    std::shared_ptr<TimelineState> m_clip_state;
    std::vector<std::shared_ptr<TimelineState>> m_clip_compositor_states;
};

} // namespace Orbel::MotionFramework
