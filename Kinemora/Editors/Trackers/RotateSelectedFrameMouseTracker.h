#pragma once
// Turning the selected key frame of the frame editor by one of its eight knobs, as one live drag. The
// knobs lie 16 pixels outside the drawn frame's corners and side midpoints, on the rays from its centre;
// a press within 5.5 pixels of one (the first in the order bottom row, middle row, top row, left to
// right) selects the key frame alone. The frame turns by the angle the pointer sweeps about its centre,
// at most half a turn either way within one drag, snapping to right angles within 2.5 degrees while snap
// to grid is on. The release applies the final rotation as one undo step, or none when it ends within
// 0.001 degree of the start.
// Thread contract: main thread only.
#include "Kinemora/Editors/Trackers/LiveDragUndo.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "UILibrary/MouseTracking/MouseTracker.h"

#include <memory>

class ImageWideView;

namespace Orbel::MotionFramework {
class KeyFrame;
}

// The total rotation for a pointer at `angle` degrees about the frame's centre, when the press lay at
// `startAngle` and the frame's total rotation was `startRotation`.
float DraggedRotation(float startRotation, float startAngle, float angle, bool snapToRightAngles);

class RotateSelectedFrameMouseTracker : public MouseTracker {
public:
    using KeyFramePtr = std::shared_ptr<Orbel::MotionFramework::KeyFrame>;

    explicit RotateSelectedFrameMouseTracker(ImageWideView* view);
    ~RotateSelectedFrameMouseTracker() override;

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;
    bool mouseCursor(const QPointF& point, KeyState keys, QCursor& cursor) override;

    void beginRotateRect(const KeyFramePtr& keyFrame, const Orbel::geometry::Point& point, KeyState keys);

private:
    // The angle in degrees of the first knob of the selected frame near the point; false when none.
    bool knobAngleAt(const Orbel::geometry::Point& point, KeyFramePtr& keyFrame, float& angle) const;
    // Degrees from the frame's centre to the view point, in photo units.
    float angleTo(const Orbel::geometry::Point& viewPoint) const;
    void rotateTo(const QPointF& point);

    ImageWideView* m_image_wide_view;
    KeyFramePtr m_key_frame;
    Orbel::geometry::Point m_center;
    float m_start_angle = 0.0f;
    float m_start_rotation = 0.0f;
    LiveDragUndo m_undo;
};
