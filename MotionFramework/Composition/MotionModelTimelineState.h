#pragma once
// The timeline memento of a movie: the state of its master clip.
#include "MotionFramework/Core/TimelineState.h"

namespace Orbel::MotionFramework {

class MotionModelTimelineState : public TimelineState {
public:
    explicit MotionModelTimelineState(std::shared_ptr<TimelineState> compositedClipState);

    const std::shared_ptr<TimelineState>& compositedClipState() const { return m_composited_clip_state; }

    // A movie's state whose master clip state is equal.
    bool isEqual(const std::shared_ptr<TimelineState>& other) const override;

private:
    std::shared_ptr<TimelineState> m_composited_clip_state;
};

} // namespace Orbel::MotionFramework
