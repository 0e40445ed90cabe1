/*
 * Holds a snapshot of an audio clip's editable timeline values around the snapshot its base class
 * made. NewAudioClip builds one in getTimelineState() and reads it back in setTimelineState(); it
 * has no setters, and isEqual() tells whether two snapshots match.
 */
#include "MotionFramework/Audio/AudioClipTimelineState.h"

namespace Orbel::MotionFramework {

AudioClipTimelineState::AudioClipTimelineState(std::shared_ptr<TimelineState> clipState, const MediaTime& inTime,
                                               const MediaTime& outTime, const MediaTime& fadeInTime,
                                               const MediaTime& fadeOutTime, float volume)
    : m_clip_state(std::move(clipState))
    , m_in_time(inTime)
    , m_out_time(outTime)
    , m_fade_in_time(fadeInTime)
    , m_fade_out_time(fadeOutTime)
    , m_volume(volume)
{
}

AudioClipTimelineState::~AudioClipTimelineState() = default;

bool AudioClipTimelineState::isEqual(const std::shared_ptr<TimelineState>& other) const
{
    // Null or a memento of another type counts as different, not as an error.
    const auto state = std::dynamic_pointer_cast<AudioClipTimelineState>(other);
    if (!state)
        return false;
    // The negations turn both pointers into booleans: one missing clip state means unequal, while
    // two missing ones go on to the times.
    if (!state->m_clip_state != !m_clip_state)
        return false;
    if (m_clip_state && !m_clip_state->isEqual(state->m_clip_state))
        return false;
    return state->m_in_time == m_in_time && state->m_out_time == m_out_time && state->m_fade_in_time == m_fade_in_time
        && state->m_fade_out_time == m_fade_out_time && state->m_volume == m_volume;
}

} // namespace Orbel::MotionFramework
