#pragma once
// The timeline memento of a video clip: its state as a clip, its source's state (none for the sources
// there are) and its in- and out-time.
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/TimelineState.h"

namespace Orbel::MotionFramework {

class VideoClipTimelineState : public TimelineState {
public:
    VideoClipTimelineState(std::shared_ptr<TimelineState> clipState, std::shared_ptr<TimelineState> sourceState,
                           const MediaTime& inTime, const MediaTime& outTime);
    ~VideoClipTimelineState() override;

    const std::shared_ptr<TimelineState>& clipState() const { return m_clip_state; }
    const std::shared_ptr<TimelineState>& sourceState() const { return m_source_state; }
    const MediaTime& inTime() const { return m_in_time; }
    const MediaTime& outTime() const { return m_out_time; }

    // Equal clip states, equal source states (or none on both sides) and exactly equal times.
    bool isEqual(const std::shared_ptr<TimelineState>& other) const override;

private:
    std::shared_ptr<TimelineState> m_clip_state;
    std::shared_ptr<TimelineState> m_source_state;
    MediaTime m_in_time;
    MediaTime m_out_time;
};

} // namespace Orbel::MotionFramework
