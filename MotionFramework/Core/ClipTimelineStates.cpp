// Comparison of the clip, connector and compositor timeline mementos.
#include "MotionFramework/Composition/ClipCompositorTimelineState.h"
#include "MotionFramework/Composition/ClipConnectorTimelineState.h"
#include "MotionFramework/Core/ClipTimelineState.h"

namespace Orbel::MotionFramework {

// Takes over the list; the states in it remain shared objects.
ClipTimelineState::ClipTimelineState(std::vector<std::shared_ptr<TimelineState>> markerStates)
    : m_marker_states(std::move(markerStates))
{
}

bool ClipTimelineState::isEqual(const std::shared_ptr<TimelineState>& other) const
{
    // A null or a state of another kind fails the cast and compares as unequal.
    const auto state = std::dynamic_pointer_cast<ClipTimelineState>(other);
    // Equal lengths are settled first, so the loop can index both lists with one counter.
    if (!state || state->m_marker_states.size() != m_marker_states.size())
        return false;
    for (std::size_t i = 0; i < m_marker_states.size(); ++i) {
        if (!m_marker_states[i]->isEqual(state->m_marker_states[i]))
            return false;
    }
    return true;
}

ClipConnectorTimelineState::ClipConnectorTimelineState(std::shared_ptr<TimelineState> clipState,
                                                       std::shared_ptr<TimelineState> transitionState)
    : m_clip_state(std::move(clipState))
    , m_transition_state(std::move(transitionState))
{
}

bool ClipConnectorTimelineState::isEqual(const std::shared_ptr<TimelineState>& other) const
{
    const auto state = std::dynamic_pointer_cast<ClipConnectorTimelineState>(other);
    // A missing clip state is never equal, not even to another missing one.
    if (!state || !state->m_clip_state || !state->m_clip_state->isEqual(m_clip_state))
        return false;
    // The transition state is optional: both absent is equal, one absent is unequal. Only when
    // both are present are they compared by content.
    if (!state->m_transition_state || !m_transition_state)
        return !state->m_transition_state && !m_transition_state;
    return state->m_transition_state->isEqual(m_transition_state);
}

ClipCompositorTimelineState::ClipCompositorTimelineState(std::shared_ptr<TimelineState> clipState,
                                                         const MediaTime& startTime, const geometry::Rectangle& frame)
    : m_clip_state(std::move(clipState))
    , m_start_time(startTime)
    , m_frame(frame)
{
}

bool ClipCompositorTimelineState::isEqual(const std::shared_ptr<TimelineState>& other) const
{
    const auto state = std::dynamic_pointer_cast<ClipCompositorTimelineState>(other);
    // The start times must match exactly and the frames are compared with a tolerance of zero, so
    // a small move counts as a change. These checks come before the comparison of the clip states,
    // which may walk through all markers.
    if (!state || state->m_start_time != m_start_time || !state->m_frame.equalAlmost(m_frame, 0.0f))
        return false;
    // As with the connector state, a missing clip state makes the result unequal.
    return state->m_clip_state && state->m_clip_state->isEqual(m_clip_state);
}

} // namespace Orbel::MotionFramework
