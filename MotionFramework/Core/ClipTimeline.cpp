// The clip base's timeline side: its segment and its timing memento.
#include "MotionFramework/Core/Clip.h"

#include <algorithm>

#include "MotionFramework/Core/ClipSegment.h"
#include "MotionFramework/Core/ClipTimelineState.h"
#include "MotionFramework/Core/Marker.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

std::shared_ptr<Segment> NewClip::firstSegment() const
{
    return std::make_shared<ClipSegment>(std::const_pointer_cast<NewClip>(shared_from_this()));
}

std::list<std::shared_ptr<Segment>> NewClip::segments() const
{
    return {firstSegment()};
}

std::shared_ptr<TimelineState> NewClip::getTimelineState() const
{
    std::vector<std::shared_ptr<TimelineState>> marker_states;
    marker_states.reserve(m_markers.size());
    for (const auto& marker : m_markers)
        marker_states.push_back(marker->getTimelineState());
    return std::make_shared<ClipTimelineState>(std::move(marker_states));
}

void NewClip::setTimelineState(const std::shared_ptr<TimelineState>& state)
{
    const auto clip_state = std::dynamic_pointer_cast<ClipTimelineState>(state);
    DoThrowCheck(clip_state != NULL);
    // A state of a clip whose markers were added or removed since restores the pairs that exist.
    const auto& marker_states = clip_state->markerStates();
    const std::size_t count = std::min(m_markers.size(), marker_states.size());
    for (std::size_t i = 0; i < count; ++i)
        m_markers[i]->setTimelineState(marker_states[i]);
}

} // namespace Orbel::MotionFramework
