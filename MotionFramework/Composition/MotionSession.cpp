#include "MotionFramework/Composition/MotionSession.h"

#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Core/TimeInterval.h"

namespace Orbel::MotionFramework {

MotionSession::MotionSession() = default;

MotionSession::~MotionSession() = default;

void MotionSession::clearMarkers()
{
    markers.clear();
}

void MotionSession::addMarker(const MediaTime& time, const std::shared_ptr<NewMarker>& marker)
{
    markers.emplace(time, marker);
}

void MotionSession::getMarkersForInterval(std::vector<std::shared_ptr<NewMarker>>& result,
                                          const TimeInterval& interval) const
{
    for (const auto& entry : markers) {
        if (!(interval.lower() <= entry.first && entry.first < interval.upper()) || !entry.second)
            continue;
        const auto copy = std::make_shared<NewMarker>(std::const_pointer_cast<const NewMarker>(entry.second));
        copy->setMarkerTime(entry.first - interval.lower());
        result.push_back(copy);
    }
}

} // namespace Orbel::MotionFramework
