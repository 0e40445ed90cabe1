/*
 * Holds a session's markers by time and answers interval queries with retimed copies, leaving the
 * held markers as they were.
 */
#include "MotionFramework/MotionSession.h"

#include "MotionFramework/Marker.h"
#include "MotionFramework/TimeInterval.h"

namespace Orbel::MotionFramework {

MotionSession::MotionSession() = default;

MotionSession::~MotionSession() = default;

void MotionSession::clearMarkers()
{
    markers.clear();
}

void MotionSession::addMarker(const MediaTime& time, const boost::shared_ptr<NewMarker>& marker)
{
    markers.emplace(time, marker);
}

void MotionSession::getMarkersForInterval(std::vector<std::shared_ptr<NewMarker>>& result,
                                          const TimeInterval& interval) const
{
    for (const auto& entry : markers) {
        // The upper end is excluded: for 2 to 5 seconds a marker at 2 is reported and one at 5 is
        // not.
        if (!(interval.lower() <= entry.first && entry.first < interval.upper()) || !entry.second)
            continue;
        // The copying constructor takes a std::shared_ptr; this one only borrows the held marker.
        const boost::shared_ptr<NewMarker> held = entry.second;
        // The deleter frees nothing; its captured pointer keeps the marker alive.
        const std::shared_ptr<const NewMarker> source(held.get(), [held](const NewMarker*) {});
        const auto copy = std::make_shared<NewMarker>(source);
        // With an interval starting at 2, a marker at 3.5 gets time 1.5.
        copy->setMarkerTime(entry.first - interval.lower());
        result.push_back(copy);
    }
}

} // namespace Orbel::MotionFramework
