/*
 * Keeps the state of a composited clip together with those of its layers and compares two such
 * mementos part by part.
 */
#include "MotionFramework/Composition/CompositedClipTimelineState.h"

namespace Orbel::MotionFramework {

CompositedClipTimelineState::CompositedClipTimelineState(
    std::shared_ptr<TimelineState> clipState, std::vector<std::shared_ptr<TimelineState>> clipCompositorStates)
    : m_clip_state(std::move(clipState))
    , m_clip_compositor_states(std::move(clipCompositorStates))
{
}

bool CompositedClipTimelineState::isEqual(const std::shared_ptr<TimelineState>& other) const
{
    const auto state = std::dynamic_pointer_cast<CompositedClipTimelineState>(other);
    if (!state || state->m_clip_compositor_states.size() != m_clip_compositor_states.size())
        return false;
    // Holds when exactly one of the two clip states is null; two null states count as equal.
    if (!state->m_clip_state != !m_clip_state)
        return false;
    if (m_clip_state && !m_clip_state->isEqual(state->m_clip_state))
        return false;
    // The lengths are known to be equal here, so one index serves both lists.
    for (std::size_t i = 0; i < m_clip_compositor_states.size(); ++i) {
        if (!m_clip_compositor_states[i]->isEqual(state->m_clip_compositor_states[i]))
            return false;
    }
    return true;
}

} // namespace Orbel::MotionFramework
