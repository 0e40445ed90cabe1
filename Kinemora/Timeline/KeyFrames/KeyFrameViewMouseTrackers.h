#pragma once
// The three trackers of the key-frame strip, asked in this order: a press on a path's arrow selects the
// path (Shift extends, Ctrl toggles, a double click takes every path of the photo); a press on a button of
// a selected cell adds a key frame after the cell's or removes it; any other press on a cell selects its
// key frame (Shift extends, Ctrl toggles). Moves and releases change nothing. Main thread only.
#include "UILibrary/MouseTracking/MouseTracker.h"

#include <memory>

class KeyFrameView;

namespace Orbel::MotionFramework {
class Path;
}

class KeyFrameViewMotionPathMouseTracker : public MouseTracker {
public:
    explicit KeyFrameViewMotionPathMouseTracker(KeyFrameView* view);

    // The first path whose arrow passes within 6 px of the point; none on a blank slide.
    std::shared_ptr<Orbel::MotionFramework::Path> hitTestForMotionPath(const QPointF& point) const;

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseDoubleClick(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;

private:
    KeyFrameView* const m_key_frame_view;
};

class KeyFrameViewCellMouseTracker : public MouseTracker {
public:
    explicit KeyFrameViewCellMouseTracker(KeyFrameView* view);

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;

private:
    KeyFrameView* const m_key_frame_view;
};

class KeyFrameViewSelectionMouseTracker : public MouseTracker {
public:
    explicit KeyFrameViewSelectionMouseTracker(KeyFrameView* view);

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;

private:
    KeyFrameView* const m_key_frame_view;
};
