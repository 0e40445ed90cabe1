#pragma once
// The presses that start moving key-frame rectangles in the frame editor, in the view's priority order:
// the selected frame's centre, any frame's centre, inside the selected frame, any frame's outline, inside
// any frame. "Inside" tests the press turned back with the frame against the unturned rectangle.
// Thread contract: main thread only.
#include "Kinemora/Editors/Trackers/DragKeyFramesMouseTracker.h"

// Within 5.5 pixels of the selected frame's centre.
class SelectedMidpointDragFrameMouseTracker : public DragKeyFramesMouseTracker {
public:
    using DragKeyFramesMouseTracker::DragKeyFramesMouseTracker;
    bool mousePress(const QPointF& point, KeyState keys) override;
};

// Within 4.5 pixels of a frame's centre, the path's frames in order.
class AnyMidpointDragFrameMouseTracker : public DragKeyFramesMouseTracker {
public:
    using DragKeyFramesMouseTracker::DragKeyFramesMouseTracker;
    bool mousePress(const QPointF& point, KeyState keys) override;
};

// Inside the selected frame.
class DragSelectedFrameInteriorMouseTracker : public DragKeyFramesMouseTracker {
public:
    using DragKeyFramesMouseTracker::DragKeyFramesMouseTracker;
    bool mousePress(const QPointF& point, KeyState keys) override;
};

// Within 4 pixels of a frame's drawn outline, the path's frames in order.
class DragAnyFrameBoundaryMouseTracker : public DragKeyFramesMouseTracker {
public:
    using DragKeyFramesMouseTracker::DragKeyFramesMouseTracker;
    bool mousePress(const QPointF& point, KeyState keys) override;
};

// Inside a frame, the path's frames in order.
class DragAnyFrameInteriorMouseTracker : public DragKeyFramesMouseTracker {
public:
    using DragKeyFramesMouseTracker::DragKeyFramesMouseTracker;
    bool mousePress(const QPointF& point, KeyState keys) override;
};
