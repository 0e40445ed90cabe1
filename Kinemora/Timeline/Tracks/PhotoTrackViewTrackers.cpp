// The photo track's mouse trackers, in the order a press is offered to them: the clips' markers first.
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"

#include "Kinemora/Timeline/Drags/MarkerMouseTracker.h"
#include "UILibrary/MouseTracking/MouseTracker.h"
#include "UILibrary/MouseTracking/MouseTrackerWidget.h"

#include <memory>
#include <vector>

void PhotoTrackView::addMouseTrackers(MouseTrackerWidget* widget)
{
    const std::vector<std::shared_ptr<MouseTracker>> trackers = {
        std::make_shared<MarkerMouseTracker>(this),
    };
    for (const auto& tracker : trackers)
        widget->addMouseTracker(tracker);
}
