#pragma once
// A memento of the timing of one model object and everything below it: the timeline compares states
// to see whether timing changed, and a drag puts the state from its start back before it commits.
#include <memory>

namespace Orbel::MotionFramework {

class TimelineState {
public:
    virtual ~TimelineState() = default;
    virtual bool isEqual(const std::shared_ptr<TimelineState>& other) const = 0;
};

} // namespace Orbel::MotionFramework
