#pragma once
// The timeline memento of a marker: its time.
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/TimelineState.h"

namespace Orbel::MotionFramework {

class MarkerTimelineState : public TimelineState {
public:
    explicit MarkerTimelineState(const MediaTime& markerTime)
        : m_marker_time(markerTime)
    {
    }

    const MediaTime& markerTime() const { return m_marker_time; }

    // Equal to another marker state with exactly the same time.
    bool isEqual(const std::shared_ptr<TimelineState>& other) const override
    {
        const auto state = std::dynamic_pointer_cast<MarkerTimelineState>(other);
        return state && state->m_marker_time == m_marker_time;
    }

private:
    MediaTime m_marker_time;
};

} // namespace Orbel::MotionFramework
