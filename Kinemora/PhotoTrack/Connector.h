#pragma once
// One entry of a photo track seen as a flat sequence: a sequence clip and the transition that follows it
// into the next entry (null for the last clip of the track). Two connectors are equal when their clips are
// the same object; the transitions take no part. An empty connector (both null) stands for "none".
// Thread contract: a value; the objects it points to are main thread only.
#include <memory>

namespace Orbel::MotionFramework {

class NewClip;
class Transition;

struct Connector {
    std::shared_ptr<NewClip> clip;
    std::shared_ptr<Transition> transition;
};

inline bool operator==(const Connector& a, const Connector& b)
{
    return a.clip == b.clip;
}

inline bool operator!=(const Connector& a, const Connector& b)
{
    return !(a == b);
}

} // namespace Orbel::MotionFramework
