#pragma once
// Moving whole paths of the frame editor: a press on a path adjusts the path selection (a plain press on
// a selected path keeps it) and drags the key frames at both ends of every selected path, each shared
// one once, as one live drag with the snapping of the frame drag. After an unmoved plain click only the
// pressed path stays selected. Two presses start it: the centre of a motion path's only key frame, and
// a path's drawn curve.
// Thread contract: main thread only.
#include "Kinemora/Editors/Trackers/DragKeyFramesMouseTracker.h"

namespace Orbel::MotionFramework {
class Path;
}

class DragPathMouseTracker : public DragKeyFramesMouseTracker {
public:
    using DragKeyFramesMouseTracker::DragKeyFramesMouseTracker;

    bool mouseRelease(const QPointF& point, KeyState keys) override;

    void beginDragPath(const std::shared_ptr<Orbel::MotionFramework::Path>& path, const Orbel::geometry::Point& point,
                       KeyState keys);

protected:
    std::shared_ptr<Orbel::MotionFramework::Path> m_path;
};

// Within 4.5 pixels of the centre of a motion path's only key frame.
class SingleFrameMidpointDragPathMouseTracker : public DragPathMouseTracker {
public:
    using DragPathMouseTracker::DragPathMouseTracker;
    bool mousePress(const QPointF& point, KeyState keys) override;
};

// Nearer than 6 pixels to a path's curve, the paths in order.
class DragAnyPathMouseTracker : public DragPathMouseTracker {
public:
    using DragPathMouseTracker::DragPathMouseTracker;
    bool mousePress(const QPointF& point, KeyState keys) override;
};
