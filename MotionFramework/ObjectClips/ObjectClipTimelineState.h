#pragma once
// The timeline memento of an object clip: the clip base's state, the duration and the two fades.
#include <memory>

#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/TimelineState.h"

namespace Orbel::MotionFramework {

class ObjectClipTimelineState : public TimelineState {
public:
    ObjectClipTimelineState(const std::shared_ptr<TimelineState>& clipState, const MediaTime& duration,
                            const MediaTime& fadeInTime, const MediaTime& fadeOutTime);

    const std::shared_ptr<TimelineState>& clipState() const { return m_clip_state; }
    MediaTime duration() const { return m_duration; }
    MediaTime fadeInTime() const { return m_fade_in_time; }
    MediaTime fadeOutTime() const { return m_fade_out_time; }

    // The same kind with exactly equal times and equal clip states.
    bool isEqual(const std::shared_ptr<TimelineState>& other) const override;

private:
    std::shared_ptr<TimelineState> m_clip_state;
    MediaTime m_duration;
    MediaTime m_fade_in_time;
    MediaTime m_fade_out_time;
};

} // namespace Orbel::MotionFramework
