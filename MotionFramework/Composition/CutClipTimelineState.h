#pragma once
// The timeline memento of a cut clip: its state as a clip and its in and out times.
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/TimelineState.h"

namespace Orbel::MotionFramework {

class CutClipTimelineState : public TimelineState {
public:
    CutClipTimelineState(std::shared_ptr<TimelineState> clipState, const MediaTime& inTime, const MediaTime& outTime);

    const std::shared_ptr<TimelineState>& clipState() const { return m_clip_state; }
    const MediaTime& inTime() const { return m_in_time; }
    const MediaTime& outTime() const { return m_out_time; }

    // A cut clip's state with an equal clip state and exactly equal times.
    bool isEqual(const std::shared_ptr<TimelineState>& other) const override;

private:
    std::shared_ptr<TimelineState> m_clip_state;
    MediaTime m_in_time;
    MediaTime m_out_time;
};

} // namespace Orbel::MotionFramework
