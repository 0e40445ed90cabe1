#pragma once
// Dragging a key frame's in or out handle in the frame editor as one live drag. A press within 4.5
// pixels of a handle grabs it (the path's key frames in order, the out handle before the in handle; the
// first key frame has no in handle, the last no out handle, a straight one none) and selects its key
// frame alone. On a smooth key frame the other handle turns to point the opposite way; handles that lay
// on the centre at the press come out with equal lengths. A drag released where it started leaves no
// undo step.
// Thread contract: main thread only.
#include "Kinemora/Editors/Trackers/LiveDragUndo.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "UILibrary/MouseTracking/MouseTracker.h"

#include <memory>

class ImageWideView;

namespace Orbel::MotionFramework {
class KeyFrame;
}

class DragBezierPointMouseTracker : public MouseTracker {
public:
    explicit DragBezierPointMouseTracker(ImageWideView* view);
    ~DragBezierPointMouseTracker() override;

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;

    void beginTrackBezier(const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame, bool isControlIn,
                          const Orbel::geometry::Point& point, KeyState keys);

private:
    void setStartControls();

    ImageWideView* m_image_wide_view;
    Orbel::geometry::Point m_start_control_in;
    Orbel::geometry::Point m_start_control_out;
    Orbel::geometry::Point m_center;
    std::shared_ptr<Orbel::MotionFramework::KeyFrame> m_key_frame;
    bool m_is_control_in = false;
    bool m_handles_collapsed = false;
    LiveDragUndo m_undo;
};
