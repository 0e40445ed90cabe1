#pragma once
// Resizing a key-frame rectangle of the frame editor by one of its sides, as one live drag: the frame
// grows or shrinks about its centre with the path's aspect ratio (FrameResizing.h), kept inside the
// photo while snap to grid is on and the frame is unturned and inside it at the press. The stretch
// cursor follows the side; the release applies the final rectangle as one undo step, or none when the
// frame ends as it started. A press with Shift or Ctrl never resizes, so it goes on to the move trackers.
// Thread contract: main thread only.
#include "Kinemora/Editors/Trackers/LiveDragUndo.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "UILibrary/MouseTracking/MouseTracker.h"

#include <memory>

class ImageWideView;

namespace Orbel::MotionFramework {
class KeyFrame;
}

class ResizeKeyFrameMouseTracker : public MouseTracker {
public:
    using KeyFramePtr = std::shared_ptr<Orbel::MotionFramework::KeyFrame>;

    explicit ResizeKeyFrameMouseTracker(ImageWideView* view);
    ~ResizeKeyFrameMouseTracker() override;

    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;

    // Starts resizing when the press lies on a side of the drawn frame and neither Shift nor Ctrl is
    // held: the key frame becomes the only one selected and undo is switched off.
    bool beginResizeRect(const KeyFramePtr& keyFrame, const Orbel::geometry::Point& point, KeyState keys);

protected:
    ImageWideView* m_image_wide_view;
    KeyFramePtr m_key_frame;
    Orbel::geometry::AffineTransform m_inverse_transform;
    Orbel::geometry::Rectangle m_start_frame;
    int m_side = 0;
    LiveDragUndo m_undo;

private:
    void resizeTo(const QPointF& point);
};

// A side of the selected frame.
class ResizeSelectedFrameMouseTracker : public ResizeKeyFrameMouseTracker {
public:
    using ResizeKeyFrameMouseTracker::ResizeKeyFrameMouseTracker;
    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseCursor(const QPointF& point, KeyState keys, QCursor& cursor) override;
};

// A side of any frame of the path, while exactly one key frame is selected.
class ResizeAnyFrameMouseTracker : public ResizeKeyFrameMouseTracker {
public:
    using ResizeKeyFrameMouseTracker::ResizeKeyFrameMouseTracker;
    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseCursor(const QPointF& point, KeyState keys, QCursor& cursor) override;
};
