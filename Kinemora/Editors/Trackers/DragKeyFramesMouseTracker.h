#pragma once
// Moving a set of key-frame rectangles of the frame editor together as one live drag. Every move puts
// each rectangle at its start moved by the pointer's raw delta in photo units (Shift never locks an
// axis), snapped to the photo's edges while snap to grid is on and the frame is not turned; the release
// puts the start back, switches undo on and applies the final rectangles as one undo step. A click that
// moved nothing leaves no undo step and, without Shift or Ctrl, only the pressed frame selected.
// The concrete trackers decide which press starts the drag.
// Thread contract: main thread only.
#include "Kinemora/Editors/Trackers/LiveDragUndo.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "UILibrary/MouseTracking/MouseTracker.h"

#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

class ImageWideView;

namespace Orbel::MotionFramework {
class KeyFrame;
}

class DragKeyFramesMouseTracker : public MouseTracker {
public:
    using KeyFramePtr = std::shared_ptr<Orbel::MotionFramework::KeyFrame>;
    using KeyFrameSet = std::unordered_set<KeyFramePtr>;

    explicit DragKeyFramesMouseTracker(ImageWideView* view);
    ~DragKeyFramesMouseTracker() override;

    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;

    // Adjusts the selection for a press on the key frame (a plain press on a selected frame keeps the
    // selection) and drags the selected key frames; true.
    bool beginDragRect(const KeyFramePtr& keyFrame, const Orbel::geometry::Point& point, KeyState keys);
    // Drags exactly these key frames: records their start rectangles and switches undo off.
    void beginDragKeyFrames(const KeyFrameSet& keyFrames, const Orbel::geometry::Point& point, KeyState keys);
    // After an unmoved plain click the pressed key frame becomes the only one selected.
    void endDragRect(KeyState keys);

protected:
    ImageWideView* m_image_wide_view;
    bool m_did_move = false;
    KeyFramePtr m_key_frame;
    // The moving key frames in path order, the order the snapping visits them in.
    std::vector<KeyFramePtr> m_key_frames;
    Orbel::geometry::Size m_image_size;
    std::map<KeyFramePtr, Orbel::geometry::Rectangle> m_start_frames;
    LiveDragUndo m_undo;

private:
    void moveByDelta();
    // The delta in photo units after snapping a frame's edges to the photo's.
    Orbel::geometry::Point snappedDelta(Orbel::geometry::Point delta) const;
    void setStartFrames();
};
