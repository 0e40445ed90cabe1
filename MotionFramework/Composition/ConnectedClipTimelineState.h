#pragma once
// The memento of a connected clip's timing: its markers' state and one state per connector, in order.
#include <memory>
#include <vector>

#include "MotionFramework/Core/TimelineState.h"

namespace Orbel::MotionFramework {

class ConnectedClipTimelineState : public TimelineState {
public:
    ConnectedClipTimelineState(const std::shared_ptr<TimelineState>& clipState,
                               std::vector<std::shared_ptr<TimelineState>> connectorStates);

    const std::shared_ptr<TimelineState>& clipState() const { return m_clip_timeline_state; }
    const std::vector<std::shared_ptr<TimelineState>>& connectorStates() const
    {
        return m_clip_connector_timeline_states;
    }

    // The same kind, as many connectors, and every pair equal.
    bool isEqual(const std::shared_ptr<TimelineState>& other) const override;

private:
    std::shared_ptr<TimelineState> m_clip_timeline_state;
    std::vector<std::shared_ptr<TimelineState>> m_clip_connector_timeline_states;
};

} // namespace Orbel::MotionFramework
