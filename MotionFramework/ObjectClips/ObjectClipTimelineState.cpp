/*
 * Takes a snapshot of an object clip's timing around the clip base's own state, and compares two
 * snapshots by their times first and the nested state last.
 */
#include "MotionFramework/ObjectClips/ObjectClipTimelineState.h"

namespace Orbel::MotionFramework {

ObjectClipTimelineState::ObjectClipTimelineState(const std::shared_ptr<TimelineState>& clipState,
                                                 const MediaTime& duration, const MediaTime& fadeInTime,
                                                 const MediaTime& fadeOutTime)
    : m_clip_state(clipState)
    , m_duration(duration)
    , m_fade_in_time(fadeInTime)
    , m_fade_out_time(fadeOutTime)
{
}

bool ObjectClipTimelineState::isEqual(const std::shared_ptr<TimelineState>& other) const
{
    // Null or a state of another kind casts to null and compares as unequal.
    const auto state = std::dynamic_pointer_cast<ObjectClipTimelineState>(other);
    if (!state || state->m_duration != m_duration || state->m_fade_in_time != m_fade_in_time
        || state->m_fade_out_time != m_fade_out_time)
        return false;
    // Two absent base states are equal, one absent is not; past this point both can be
    // dereferenced.
    if (!m_clip_state || !state->m_clip_state)
        return !m_clip_state && !state->m_clip_state;
    return m_clip_state->isEqual(state->m_clip_state);
}

} // namespace Orbel::MotionFramework
