#pragma once
// The timeline memento of a motion path: the clip base's state, one state per key frame in order, and
// the image source's state (a blank slide's colour; null for a photo).
#include <memory>
#include <vector>

#include "MotionFramework/Core/TimelineState.h"

namespace Orbel::MotionFramework {

class MotionPathTimelineState : public TimelineState {
public:
    std::shared_ptr<TimelineState> m_clip_state;
    std::vector<std::shared_ptr<TimelineState>> m_key_frame_states;
    std::shared_ptr<TimelineState> m_image_source_state;

    bool isEqual(const std::shared_ptr<TimelineState>& other) const override
    {
        const auto state = std::dynamic_pointer_cast<MotionPathTimelineState>(other);
        if (!state || state->m_key_frame_states.size() != m_key_frame_states.size())
            return false;
        for (std::size_t index = 0; index < m_key_frame_states.size(); ++index) {
            if (!m_key_frame_states[index]->isEqual(state->m_key_frame_states[index]))
                return false;
        }
        return bothAbsentOrEqual(m_image_source_state, state->m_image_source_state)
            && bothAbsentOrEqual(m_clip_state, state->m_clip_state);
    }

private:
    static bool bothAbsentOrEqual(const std::shared_ptr<TimelineState>& mine,
                                  const std::shared_ptr<TimelineState>& theirs)
    {
        if (!mine || !theirs)
            return !mine && !theirs;
        return mine->isEqual(theirs);
    }
};

} // namespace Orbel::MotionFramework
