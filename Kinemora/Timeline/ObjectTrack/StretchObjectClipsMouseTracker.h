#pragma once
// Retimes a title or graphic by one of its edges: the start edge moves the start and keeps the end, the
// end edge keeps the start; the clip never gets shorter than the decorator's minimum duration. The edge
// snaps to the timeline's snap times while snapping is on. A press away from every clip edge is declined,
// so it goes on to the clip drag; a press on an unselected clip selects it alone. A live timeline drag:
// one undo step at the release. Thread contract: main thread only.
#include "Kinemora/Timeline/ObjectTrack/ObjectClipMouseTracker.h"

#include <memory>
#include <vector>

class ObjectClipDecorator;

namespace Orbel::MotionFramework {
class NewObjectClip;
}

class StretchObjectClipsMouseTracker : public ObjectClipMouseTracker {
public:
    // What a press took hold of.
    enum Edge : unsigned { NoEdge = 0, StartEdge = 1, EndEdge = 2 };

    explicit StretchObjectClipsMouseTracker(ObjectClipTrackView* trackView);
    ~StretchObjectClipsMouseTracker() override;

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;

    unsigned edge() const { return m_edge; }
    const std::shared_ptr<Orbel::MotionFramework::NewObjectClip>& clip() const { return m_clip; }

private:
    std::shared_ptr<ObjectClipDecorator> m_decorator;
    unsigned m_edge = NoEdge;
    std::shared_ptr<Orbel::MotionFramework::NewObjectClip> m_clip;
    std::vector<Orbel::MotionFramework::MediaTime> m_snap_times;
};
