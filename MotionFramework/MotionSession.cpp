#include "MotionFramework/MotionSession.h"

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

} // namespace Orbel::MotionFramework
