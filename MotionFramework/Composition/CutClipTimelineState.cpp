/*
 * Carries a cut clip's base state and its two times, and compares them with another state's, times
 * first.
 */
#include "MotionFramework/Composition/CutClipTimelineState.h"

namespace Orbel::MotionFramework {

CutClipTimelineState::CutClipTimelineState(std::shared_ptr<TimelineState> clipState, const MediaTime& inTime,
                                           const MediaTime& outTime)
    : m_clip_state(std::move(clipState))
    , m_in_time(inTime)
    , m_out_time(outTime)
{
}

bool CutClipTimelineState::isEqual(const std::shared_ptr<TimelineState>& other) const
{
    const auto state = std::dynamic_pointer_cast<CutClipTimelineState>(other);
    if (!state || state->m_in_time != m_in_time || state->m_out_time != m_out_time)
        return false;
    // Reached only with equal times. If the other state holds no clip state the result is false,
    // even when this one holds none either.
    return state->m_clip_state && state->m_clip_state->isEqual(m_clip_state);
}

} // namespace Orbel::MotionFramework
