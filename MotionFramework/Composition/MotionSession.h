#pragma once
// The settings and shared state of one rendering pass (one movie export, or one player's preview): the
// keyed settings, rendering mode and model cache of the imaging pass, plus the movie's markers at their
// absolute times, which clips read for their own intervals while they build their pictures.
// Always made with the default constructor and held by a shared pointer.
// Thread contract: used only by the thread that renders with it; no lock.
#include "Imaging/Models/RenderSession.h"
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/TimeInterval.h"

#include <map>
#include <memory>
#include <vector>

namespace Orbel::MotionFramework {

class NewMarker;

class MotionSession : public Imaging::RenderSession {
public:
    MotionSession();
    ~MotionSession() override;

    void clearMarkers();
    // Markers may share a time; they keep their insertion order.
    void addMarker(const MediaTime& time, const std::shared_ptr<NewMarker>& marker);
    // Appends new copies of the markers whose time t lies in [lower, upper), in time order, each re-timed to
    // t - lower; the result is not cleared and the stored markers are never handed out.
    void getMarkersForInterval(std::vector<std::shared_ptr<NewMarker>>& result, const TimeInterval& interval) const;

    std::multimap<MediaTime, std::shared_ptr<NewMarker>> markers;
};

} // namespace Orbel::MotionFramework
