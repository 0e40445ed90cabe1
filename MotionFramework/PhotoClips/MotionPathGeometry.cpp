// The motion path's frames as shapes: aspect ratio, zoom and minimum size, and automatic handles.
#include "MotionFramework/PhotoClips/MotionPath.h"

#include <algorithm>
#include <cmath>

#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/KeyFrameGeometry.h"
#include "MotionFramework/PhotoClips/MotionPathZoom.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using geometry::Point;
using geometry::Rectangle;
using geometry::Size;

// The exact comparison means that setting the present value sends no notification.
void NewMotionPath::setAspectRatio(float aspectRatio)
{
    if (aspectRatio == m_aspect_ratio)
        return;
    // Copied before the member is overwritten, because the closing notification needs the old
    // value too.
    const float oldValue = m_aspect_ratio;
    beginNotifyChangeAttribute(AspectRatioKey, oldValue);
    m_aspect_ratio = aspectRatio;
    endNotifyChangeAttribute(AspectRatioKey, oldValue, m_aspect_ratio);
}

void NewMotionPath::setAspectRatioBehavior(int behavior)
{
    if (behavior == m_aspect_ratio_behavior)
        return;
    const int oldValue = m_aspect_ratio_behavior;
    beginNotifyChangeAttribute(AspectRatioBehaviorKey, oldValue);
    m_aspect_ratio_behavior = behavior;
    endNotifyChangeAttribute(AspectRatioBehaviorKey, oldValue, m_aspect_ratio_behavior);
    // Told last, so the container already reads the new behaviour. The frames are not reshaped
    // here.
    if (const auto container = clipContainer())
        container->containedClipAspectRatioBehaviorChanged(shared_from_this());
}

// Asked for 1.78 with a picture of 1.5, behaviour 1 chooses 1.5 and behaviour 2 keeps the stored
// ratio. Any other value, not just 0, takes the argument. The frames are reshaped even when the
// stored ratio doesn't change, since they may not match it yet.
void NewMotionPath::changeAspectRatio(float aspectRatio)
{
    float chosen = aspectRatio;
    if (m_aspect_ratio_behavior == 1)
        chosen = intrinsicAspectRatio();
    else if (m_aspect_ratio_behavior == 2)
        chosen = m_aspect_ratio;
    setAspectRatio(chosen);
    reshapeKeyFrames(chosen);
}

void NewMotionPath::setAspectRatioAndAdjustKeyFrames(float aspectRatio)
{
    setAspectRatio(aspectRatio);
    reshapeKeyFrames(aspectRatio);
}

// A frame at x 100, 400 wide and 300 high, given ratio 2, becomes 600 wide about its centre at 300
// and so starts at x 0. The result is not held inside the photo.
void NewMotionPath::reshapeKeyFrames(float aspectRatio)
{
    for (const auto& keyFrame : m_key_frames) {
        const Rectangle& frame = keyFrame->frameRectangle();
        const double width = double(frame.size.height) * aspectRatio;
        // A frame that has the shape already stays as it is: recomputed, it would only gather rounding
        // noise, which creeps with every reshape.
        if (std::abs(double(frame.size.width) - width) <= 1e-5 * std::abs(width))
            continue;
        const double centreX = double(frame.origin.x()) + double(frame.size.width) / 2;
        keyFrame->setFrameRectangle(
            Rectangle(float(centreX - width / 2), frame.origin.y(), float(width), frame.size.height));
    }
}

Size NewMotionPath::calculateMinimumSize(const Size& movieSize, float aspectRatio) const
{
    return MotionPathZoom::minimumSize(photoSize(), movieSize, aspectRatio);
}

// Only the frame's size counts; its position and rotation play no part.
float NewMotionPath::zoomForKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame, const Size& movieSize,
                                     float aspectRatio) const
{
    DoThrowCheck(keyFrame != NULL);
    return MotionPathZoom::zoomForFrameSize(keyFrame->frameRectangle().size, photoSize(), movieSize, aspectRatio);
}

void NewMotionPath::setFrameZoomForKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame, float zoom,
                                            const Rectangle& base, const Size& movieSize, float aspectRatio, bool snap)
{
    // Tested first because applyFrameZoom asks for the photo's size, which fails the check without
    // a photo.
    if (imageSetEntryX())
        applyFrameZoom(keyFrame, zoom, base, movieSize, aspectRatio, snap);
}

void NewMotionPath::setZoom(float zoom, const std::shared_ptr<KeyFrame>& keyFrame, const Rectangle& base,
                            const Size& movieSize, float aspectRatio, bool keepInside)
{
    applyFrameZoom(keyFrame, zoom, base, movieSize, aspectRatio, keepInside);
}

// The frame is worked out in a local copy and set once at the end, so the key frame never holds
// the position from before the clamping.
void NewMotionPath::applyFrameZoom(const std::shared_ptr<KeyFrame>& keyFrame, float zoom, const Rectangle& base,
                                   const Size& movieSize, float aspectRatio, bool snap)
{
    DoThrowCheck(keyFrame != NULL);
    const Size photo = photoSize();
    Rectangle frame = MotionPathZoom::frameForZoom(zoom, base, photo, movieSize, aspectRatio);
    // Kept inside the photo on each axis where it fits, unless the frame is turned.
    const Rectangle photoBounds(0, 0, photo.width, photo.height);
    // A base that already reaches outside the photo also turns the clamping off, so a frame placed
    // there is not pulled back.
    if (snap && keyFrame->rotation() == 0 && photoBounds.contains(base)) {
        // std::clamp needs a lower bound no greater than the upper one, and a frame wider than the
        // photo would make the upper one negative. In a photo 4000 wide, a frame 1000 wide at x
        // 3500 moves to 3000.
        if (frame.size.width <= photo.width)
            frame.origin = Point(std::clamp(frame.origin.x(), 0.0f, photo.width - frame.size.width), frame.origin.y());
        if (frame.size.height <= photo.height)
            frame.origin =
                Point(frame.origin.x(), std::clamp(frame.origin.y(), 0.0f, photo.height - frame.size.height));
    }
    keyFrame->setFrameRectangle(frame);
}

// Handles change only when the flag does: asking for a curve on a key frame that is already curved
// keeps its present handles.
void NewMotionPath::setIsStraightForKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame, bool isStraight)
{
    DoThrowCheck(keyFrame != NULL);
    if (keyFrame->isStraight() == isStraight)
        return;
    if (isStraight) {
        keyFrame->setControlIn(Point());
        keyFrame->setControlOut(Point());
    } else {
        const auto before = keyFrameBefore(keyFrame);
        const auto after = keyFrameAfter(keyFrame);
        // The first and last key frames lack a neighbour, so they keep their handles and only the
        // flag changes.
        if (before && after) {
            const Point centre = frameCentre(keyFrame->frameRectangle());
            const Point previous = frameCentre(before->frameRectangle());
            const Point next = frameCentre(after->frameRectangle());
            // The direction runs from the previous centre to the next one, ignoring the key
            // frame's own centre, so both handles lie on one line and the camera turns no corner
            // here.
            const double dx = double(next.x()) - previous.x();
            const double dy = double(next.y()) - previous.y();
            const double span = std::hypot(dx, dy);
            // Neighbours with the same centre give no direction, and dividing by the span would be
            // a division by zero.
            if (span == 0) {
                keyFrame->setControlIn(Point());
                keyFrame->setControlOut(Point());
            } else {
                const double ux = dx / span;
                const double uy = dy / span;
                // Each handle is half as long as the distance to its own neighbour. With centres
                // (0, 0), (30, 40) and (60, 0), both distances are 50, so the handles are (-25, 0)
                // and (25, 0).
                const double inLength =
                    std::hypot(double(centre.x()) - previous.x(), double(centre.y()) - previous.y()) / 2;
                const double outLength = std::hypot(double(next.x()) - centre.x(), double(next.y()) - centre.y()) / 2;
                keyFrame->setControlIn(Point(float(-ux * inLength), float(-uy * inLength)));
                keyFrame->setControlOut(Point(float(ux * outLength), float(uy * outLength)));
            }
        }
    }
    keyFrame->setIsStraight(isStraight);
}

} // namespace Orbel::MotionFramework
