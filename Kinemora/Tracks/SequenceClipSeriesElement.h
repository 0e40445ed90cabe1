#pragma once
// One entry of a photo track's flat sequence: the clip, the transition that follows it (null for the last
// clip of the track) and where the clip starts on the track.
// Thread contract: a value; the objects it points to are main thread only.
#include <memory>

#include "MotionFramework/Core/MediaTime.h"

namespace Orbel::MotionFramework {
class NewClip;
class Transition;
} // namespace Orbel::MotionFramework

struct SequenceClipSeriesElement {
    std::shared_ptr<Orbel::MotionFramework::NewClip> clip;
    std::shared_ptr<Orbel::MotionFramework::Transition> transition;
    Orbel::MotionFramework::MediaTime startTime;
};
