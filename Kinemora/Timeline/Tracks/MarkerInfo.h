#pragma once
// A clip marker as the timeline places it: the marker, its time in the track (its clip's start plus the
// marker's own time) and the bottom of its hit area. Values only; main thread only.
#include "MotionFramework/Core/MediaTime.h"

#include <memory>

namespace Orbel::MotionFramework {
class NewMarker;
}

struct MarkerInfo {
    MarkerInfo(const std::shared_ptr<Orbel::MotionFramework::NewMarker>& theMarker,
               const Orbel::MotionFramework::MediaTime& theTime, float bottom)
        : marker(theMarker)
        , time(theTime)
        , y(bottom)
    {
    }

    std::shared_ptr<Orbel::MotionFramework::NewMarker> marker;
    Orbel::MotionFramework::MediaTime time;
    float y = 0;
};
