#pragma once
// Drags the photo under the fixed frame of a focused editor: the key frame's rectangle moves so that
// the picture follows the pointer. Each move is one ordinary change of the key frame (one undo step).
// With snap to grid, a frame that lay inside an unturned photo at the press stays inside it.
// Main thread only.
#include "OrbelFoundation/GeometryPrimitives.h"
#include "UILibrary/MouseTracking/MouseTracker.h"

#include <memory>

class ImageFocusedView;

namespace Orbel::MotionFramework {
class KeyFrame;
}

class DragImageMouseTracker : public MouseTracker {
public:
    explicit DragImageMouseTracker(ImageFocusedView* view);
    ~DragImageMouseTracker() override;

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;

private:
    ImageFocusedView* m_focused_view;
    std::shared_ptr<Orbel::MotionFramework::KeyFrame> m_key_frame;
    Orbel::geometry::Point m_view_center;
    Orbel::geometry::Rectangle m_start_frame;
    Orbel::geometry::Rectangle m_destination_rect;
    Orbel::geometry::Rectangle m_source_rect;
    Orbel::geometry::Size m_image_size;
    bool m_constrain = false;
};
