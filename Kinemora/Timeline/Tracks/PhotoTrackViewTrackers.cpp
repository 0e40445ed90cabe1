// The photo track's mouse trackers, in the order a press is offered to them: the clips' markers first,
// then the timing knobs, the transitions, the layout bars and the clips.
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"

#include "Kinemora/Timeline/Drags/MarkerMouseTracker.h"
#include "Kinemora/Timeline/PhotoTrack/DragSequenceClipMouseTracker.h"
#include "Kinemora/Timeline/PhotoTrack/MotionPathStretchMouseTracker.h"
#include "Kinemora/Timeline/PhotoTrack/MotionPathTimeMouseTracker.h"
#include "Kinemora/Timeline/PhotoTrack/PathEasesMouseTracker.h"
#include "Kinemora/Timeline/PhotoTrack/SelectPhotoLayoutMouseTracker.h"
#include "Kinemora/Timeline/PhotoTrack/SelectTransitionMouseTracker.h"
#include "UILibrary/MouseTracking/MouseTracker.h"
#include "UILibrary/MouseTracking/MouseTrackerWidget.h"

#include <memory>
#include <vector>

void PhotoTrackView::addMouseTrackers(MouseTrackerWidget* widget)
{
    const std::vector<std::shared_ptr<MouseTracker>> trackers = {
        std::make_shared<MarkerMouseTracker>(this),
        std::make_shared<PathEasesMouseTracker>(this),
        std::make_shared<MotionPathStretchMouseTracker>(this),
        std::make_shared<EndHoldMouseTracker>(this),
        std::make_shared<StartHoldMouseTracker>(this),
        std::make_shared<MotionDurationMouseTracker>(this),
        std::make_shared<SelectTransitionMouseTracker>(this),
        std::make_shared<SelectPhotoLayoutMouseTracker>(this),
        std::make_shared<DragSequenceClipMouseTracker>(this),
    };
    for (const auto& tracker : trackers)
        widget->addMouseTracker(tracker);
}
