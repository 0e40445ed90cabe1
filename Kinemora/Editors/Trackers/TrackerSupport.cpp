// What the frame editor's trackers ask of the view.
#include "Kinemora/Editors/Trackers/TrackerSupport.h"

#include "Kinemora/Editors/ImageWideView.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

namespace FrameTracking {

bool viewCanTrack(const ImageWideView& view)
{
    return view.motionPath() && view.isImageSourceValid();
}

std::vector<std::shared_ptr<Orbel::MotionFramework::KeyFrame>> pathKeyFrames(const ImageWideView& view)
{
    const auto& path = view.motionPath();
    if (!path)
        return {};
    return path->keyFrames();
}

} // namespace FrameTracking
