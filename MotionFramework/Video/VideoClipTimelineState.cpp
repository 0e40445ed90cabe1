/*
 * Holds a video clip's saved timeline state and compares two such states part by part, passing the
 * nested states to their own isEqual.
 */
#include "MotionFramework/Video/VideoClipTimelineState.h"

namespace Orbel::MotionFramework {

VideoClipTimelineState::VideoClipTimelineState(std::shared_ptr<TimelineState> clipState,
                                               std::shared_ptr<TimelineState> sourceState, const MediaTime& inTime,
                                               const MediaTime& outTime)
    : m_clip_state(std::move(clipState))
    , m_source_state(std::move(sourceState))
    , m_in_time(inTime)
    , m_out_time(outTime)
{
}

VideoClipTimelineState::~VideoClipTimelineState() = default;

bool VideoClipTimelineState::isEqual(const std::shared_ptr<TimelineState>& other) const
{
    // A null pointer and a state of another class both give null here, so neither is ever equal.
    const auto state = std::dynamic_pointer_cast<VideoClipTimelineState>(other);
    if (!state)
        return false;
    // Both sides must have a source state or both lack one; this makes the dereference below valid
    // on either side.
    if (bool(m_source_state) != bool(state->m_source_state))
        return false;
    if (m_source_state && !state->m_source_state->isEqual(m_source_state))
        return false;
    if (bool(m_clip_state) != bool(state->m_clip_state))
        return false;
    if (m_clip_state && !state->m_clip_state->isEqual(m_clip_state))
        return false;
    return m_in_time == state->m_in_time && m_out_time == state->m_out_time;
}

} // namespace Orbel::MotionFramework
