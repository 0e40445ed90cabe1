/*
 * Holds the states it is given and compares two such objects: type and connector count first, then
 * the clip state, then the connector states position by position.
 */
#include "MotionFramework/Composition/ConnectedClipTimelineState.h"

namespace Orbel::MotionFramework {

ConnectedClipTimelineState::ConnectedClipTimelineState(const std::shared_ptr<TimelineState>& clipState,
                                                       std::vector<std::shared_ptr<TimelineState>> connectorStates)
    : m_clip_timeline_state(clipState)
    , m_clip_connector_timeline_states(std::move(connectorStates))
{
}

bool ConnectedClipTimelineState::isEqual(const std::shared_ptr<TimelineState>& other) const
{
    const auto state = std::dynamic_pointer_cast<ConnectedClipTimelineState>(other);
    if (!state || state->m_clip_connector_timeline_states.size() != m_clip_connector_timeline_states.size())
        return false;
    bool equal = state->m_clip_timeline_state && state->m_clip_timeline_state->isEqual(m_clip_timeline_state);
    // The size check above keeps i valid in both vectors. The call stands left of &&, so each pair
    // is compared even after a mismatch.
    for (std::size_t i = 0; i < m_clip_connector_timeline_states.size(); ++i)
        equal = m_clip_connector_timeline_states[i]->isEqual(state->m_clip_connector_timeline_states[i]) && equal;
    return equal;
}

} // namespace Orbel::MotionFramework
