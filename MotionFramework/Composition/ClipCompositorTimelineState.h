#pragma once
// The timeline memento of a clip compositor: its clip's state, its start time and its frame.
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/TimelineState.h"
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::MotionFramework {

class ClipCompositorTimelineState : public TimelineState {
public:
    ClipCompositorTimelineState(std::shared_ptr<TimelineState> clipState, const MediaTime& startTime,
                                const geometry::Rectangle& frame);

    const std::shared_ptr<TimelineState>& clipState() const { return m_clip_state; }
    const MediaTime& startTime() const { return m_start_time; }
    const geometry::Rectangle& frame() const { return m_frame; }

    // Exactly equal start times and frames (a NaN start is never equal), then equal clip states.
    bool isEqual(const std::shared_ptr<TimelineState>& other) const override;

private:
    std::shared_ptr<TimelineState> m_clip_state;
    MediaTime m_start_time;
    geometry::Rectangle m_frame;
};

} // namespace Orbel::MotionFramework
