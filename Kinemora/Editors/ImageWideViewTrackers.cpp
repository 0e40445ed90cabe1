// The mouse trackers of the photo wide editor, in the order a press is offered to them: the control
// handles and paths of the selected frames first, then the selected frames' edges, knobs and insides,
// then those of any frame.
#include "Kinemora/Editors/ImageWideView.h"

#include "Kinemora/Editors/Trackers/DragBezierPointMouseTracker.h"
#include "Kinemora/Editors/Trackers/DragPathMouseTracker.h"
#include "Kinemora/Editors/Trackers/KeyFrameMoveTrackers.h"
#include "Kinemora/Editors/Trackers/ResizeKeyFrameMouseTracker.h"
#include "Kinemora/Editors/Trackers/RotateSelectedFrameMouseTracker.h"
#include "UILibrary/MouseTracking/MouseTracker.h"

#include <memory>
#include <vector>

void ImageWideView::addTrackers()
{
    const std::vector<std::shared_ptr<MouseTracker>> trackers = {
        std::make_shared<DragBezierPointMouseTracker>(this),
        std::make_shared<SingleFrameMidpointDragPathMouseTracker>(this),
        std::make_shared<SelectedMidpointDragFrameMouseTracker>(this),
        std::make_shared<ResizeSelectedFrameMouseTracker>(this),
        std::make_shared<RotateSelectedFrameMouseTracker>(this),
        std::make_shared<AnyMidpointDragFrameMouseTracker>(this),
        std::make_shared<DragAnyPathMouseTracker>(this),
        std::make_shared<ResizeAnyFrameMouseTracker>(this),
        std::make_shared<DragSelectedFrameInteriorMouseTracker>(this),
        std::make_shared<DragAnyFrameBoundaryMouseTracker>(this),
        std::make_shared<DragAnyFrameInteriorMouseTracker>(this),
    };
    for (const auto& tracker : trackers)
        addMouseTracker(tracker);
}
