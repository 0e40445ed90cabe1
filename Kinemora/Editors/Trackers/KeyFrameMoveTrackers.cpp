// Press tests of the frame-moving trackers.
#include "Kinemora/Editors/Trackers/KeyFrameMoveTrackers.h"

#include "Kinemora/Editors/ImageWideView.h"
#include "Kinemora/Editors/Trackers/FrameSides.h"
#include "Kinemora/Editors/Trackers/TrackerSupport.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "OrbelFoundation/AffineTransform.h"

using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using namespace FrameTracking;

namespace {

// Decides whether a press grabs a key frame for moving, and hands the frame it hits to
// beginDragRect of the base class. Frame rectangles are in image coordinates and presses in view
// coordinates, so the helpers map the rectangle to the view before comparing. Each tracker first
// asks viewCanTrack, then tests either the selected frame or the path's frames in turn. A miss
// returns false and begins no drag.
constexpr float SelectedCentreTolerance = 5.0f;
constexpr float AnyCentreTolerance = 4.0f;
constexpr float OutlineTolerance = 4.0f;

using KeyFramePtr = DragKeyFramesMouseTracker::KeyFramePtr;

bool nearCentre(ImageWideView& view, const KeyFramePtr& keyFrame, const Point& point, float tolerance)
{
    // The centre is mapped without the frame's transform, which relies on that transform turning
    // the frame about its centre and so leaving the centre in place.
    return point.isNear(view.mapImagePointToView(centreOf(keyFrame->frameRectangle())), tolerance);
}

bool inside(ImageWideView& view, const KeyFramePtr& keyFrame, const Point& point)
{
    // Turning the press back allows a plain contains test on an upright rectangle. The transform
    // applies to view coordinates, so the rectangle is mapped to the view as well.
    const Point unturned = point.transform(view.invertedTransformForKeyframe(keyFrame));
    return view.mapImageRectToView(keyFrame->frameRectangle()).contains(unturned);
}

bool onOutline(ImageWideView& view, const KeyFramePtr& keyFrame, const Point& point)
{
    // Here the rectangle is turned and the press stays as it is, the reverse of inside(). The
    // number of the side does not matter, only that one was hit.
    return IdentifySide(point, view.mapImageRectToView(keyFrame->frameRectangle()), view.transformForKeyframe(keyFrame),
                        OutlineTolerance)
        != 0;
}

} // namespace

bool SelectedMidpointDragFrameMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    if (!viewCanTrack(*m_image_wide_view))
        return false;
    const auto keyFrame = m_image_wide_view->selectedKeyFrame();
    const Point press = toPoint(point);
    // The null test must come first, because nearCentre reads the key frame's rectangle.
    if (!keyFrame || !nearCentre(*m_image_wide_view, keyFrame, press, SelectedCentreTolerance))
        return false;
    return beginDragRect(keyFrame, press, keys);
}

bool AnyMidpointDragFrameMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    if (!viewCanTrack(*m_image_wide_view))
        return false;
    const Point press = toPoint(point);
    // The loop runs over a copy of the path's list, so a change to the path during beginDragRect
    // cannot disturb it. Where centres lie close together, the earlier frame on the path wins.
    for (const auto& keyFrame : pathKeyFrames(*m_image_wide_view)) {
        if (nearCentre(*m_image_wide_view, keyFrame, press, AnyCentreTolerance))
            return beginDragRect(keyFrame, press, keys);
    }
    return false;
}

bool DragSelectedFrameInteriorMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    if (!viewCanTrack(*m_image_wide_view))
        return false;
    const auto keyFrame = m_image_wide_view->selectedKeyFrame();
    const Point press = toPoint(point);
    if (!keyFrame || !inside(*m_image_wide_view, keyFrame, press))
        return false;
    return beginDragRect(keyFrame, press, keys);
}

bool DragAnyFrameBoundaryMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    if (!viewCanTrack(*m_image_wide_view))
        return false;
    const Point press = toPoint(point);
    for (const auto& keyFrame : pathKeyFrames(*m_image_wide_view)) {
        // The first outline hit settles the press: the result of beginDragRect is returned even
        // when it is false, and later frames are not tried.
        if (onOutline(*m_image_wide_view, keyFrame, press))
            return beginDragRect(keyFrame, press, keys);
    }
    return false;
}

bool DragAnyFrameInteriorMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    if (!viewCanTrack(*m_image_wide_view))
        return false;
    const Point press = toPoint(point);
    for (const auto& keyFrame : pathKeyFrames(*m_image_wide_view)) {
        // Where frames overlap, the one earlier on the path takes the press.
        if (inside(*m_image_wide_view, keyFrame, press))
            return beginDragRect(keyFrame, press, keys);
    }
    return false;
}
