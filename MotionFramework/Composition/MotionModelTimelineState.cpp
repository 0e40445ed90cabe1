#include "MotionFramework/Composition/MotionModelTimelineState.h"

namespace Orbel::MotionFramework {

MotionModelTimelineState::MotionModelTimelineState(std::shared_ptr<TimelineState> compositedClipState)
    : m_composited_clip_state(std::move(compositedClipState))
{
}

bool MotionModelTimelineState::isEqual(const std::shared_ptr<TimelineState>& other) const
{
    const auto state = std::dynamic_pointer_cast<MotionModelTimelineState>(other);
    return state && state->m_composited_clip_state && state->m_composited_clip_state->isEqual(m_composited_clip_state);
}

} // namespace Orbel::MotionFramework
