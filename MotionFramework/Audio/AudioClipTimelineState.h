#pragma once
// The timeline memento of an audio clip: its state as a clip, its four times and its volume.
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/TimelineState.h"

namespace Orbel::MotionFramework {

class AudioClipTimelineState : public TimelineState {
public:
    AudioClipTimelineState(std::shared_ptr<TimelineState> clipState, const MediaTime& inTime, const MediaTime& outTime,
                           const MediaTime& fadeInTime, const MediaTime& fadeOutTime, float volume);
    ~AudioClipTimelineState() override;

    const std::shared_ptr<TimelineState>& clipState() const { return m_clip_state; }
    const MediaTime& inTime() const { return m_in_time; }
    const MediaTime& outTime() const { return m_out_time; }
    const MediaTime& fadeInTime() const { return m_fade_in_time; }
    const MediaTime& fadeOutTime() const { return m_fade_out_time; }
    float volume() const { return m_volume; }

    // Equal clip states and exactly equal times and volume.
    bool isEqual(const std::shared_ptr<TimelineState>& other) const override;

private:
    std::shared_ptr<TimelineState> m_clip_state;
    MediaTime m_in_time;
    MediaTime m_out_time;
    MediaTime m_fade_in_time;
    MediaTime m_fade_out_time;
    float m_volume;
};

} // namespace Orbel::MotionFramework
