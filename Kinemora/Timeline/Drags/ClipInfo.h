#pragma once
// One layer of an audio or object track as a drag found it: the compositor that holds the clip, its frame
// in unit coordinates and its start time in the track.
#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <memory>

namespace Orbel::MotionFramework {
class ClipCompositor;
}

struct ClipInfo {
    std::shared_ptr<Orbel::MotionFramework::ClipCompositor> compositor;
    Orbel::geometry::Rectangle frame;
    Orbel::MotionFramework::MediaTime startTime;
};
