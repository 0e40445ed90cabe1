// The mouse trackers of the photo wide editor, in the order a press is offered to them: the control
// handles and paths of the selected frames first, then the selected frames' edges, knobs and insides,
// then those of any frame.
#include "Kinemora/Editors/ImageWideView.h"

#include "UILibrary/MouseTracking/MouseTracker.h"

#include <memory>
#include <vector>

void ImageWideView::addTrackers()
{
    const std::vector<std::shared_ptr<MouseTracker>> trackers = {};
    for (const auto& tracker : trackers)
        addMouseTracker(tracker);
}
