#pragma once
// What the frame editor's trackers share: the modifier bits of a tracker's key state, tracker points as
// geometry points, the centre of a rectangle, and whether the view has frames to track.
// Thread contract: main thread only.
#include "OrbelFoundation/GeometryPrimitives.h"
#include "UILibrary/MouseTracking/MouseTracker.h"

#include <QPointF>

#include <memory>
#include <vector>

class ImageWideView;

namespace Orbel::MotionFramework {
class KeyFrame;
}

namespace FrameTracking {

constexpr MouseTracker::KeyState ShiftKey = 0x02000000;
// Qt's control modifier: the Ctrl key toggles selections.
constexpr MouseTracker::KeyState CommandKey = 0x04000000;

inline bool shiftHeld(MouseTracker::KeyState keys)
{
    return (keys & ShiftKey) != 0;
}
inline bool commandHeld(MouseTracker::KeyState keys)
{
    return (keys & CommandKey) != 0;
}

inline Orbel::geometry::Point toPoint(const QPointF& point)
{
    return Orbel::geometry::Point(float(point.x()), float(point.y()));
}

inline Orbel::geometry::Point centreOf(const Orbel::geometry::Rectangle& r)
{
    return Orbel::geometry::Point(r.origin.x() + r.size.width * 0.5f, r.origin.y() + r.size.height * 0.5f);
}

// The view shows a motion path over a photo, so presses can be mapped.
bool viewCanTrack(const ImageWideView& view);
// The key frames of the view's motion path in path order (a copy); none without a path.
std::vector<std::shared_ptr<Orbel::MotionFramework::KeyFrame>> pathKeyFrames(const ImageWideView& view);

} // namespace FrameTracking
