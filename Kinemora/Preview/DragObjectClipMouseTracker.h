#pragma once
// Clicking and dragging titles and graphics on a preview that has a document window. A press picks the
// clip under the pointer (selected, or shown at the play time; the earlier track, then the earlier clip,
// wins), adjusts the selection and switches undo off; every move puts the dragged clips back at their
// start and moves them by the pointer's delta plus the snapping offset; the release puts them back,
// switches undo on and applies the final locations as one undo step. A click without a move leaves no
// undo step and only the clicked clip selected. Thread contract: main thread only.
#include "UILibrary/MouseTracking/MouseTracker.h"

#include "OrbelFoundation/GeometryPrimitives.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>

class PreviewView;
class SnapBehavior;

namespace Orbel::MotionFramework {
class NewObjectClip;
}

class DragObjectClipMouseTracker : public MouseTracker {
public:
    using ObjectClipPtr = std::shared_ptr<Orbel::MotionFramework::NewObjectClip>;

    explicit DragObjectClipMouseTracker(PreviewView* preview);
    ~DragObjectClipMouseTracker() override;

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;

private:
    // Every dragged clip back at its start location, in one undo group.
    void restoreStartLocations();

    PreviewView* m_preview;
    bool m_moved = false;
    std::shared_ptr<SnapBehavior> m_snap_behavior;
    std::unordered_map<ObjectClipPtr, Orbel::geometry::Point> m_start_locations;
    std::unordered_set<ObjectClipPtr> m_dragged_clips;
    ObjectClipPtr m_hit_clip;
};
