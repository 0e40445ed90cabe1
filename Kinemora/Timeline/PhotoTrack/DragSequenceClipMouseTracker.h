#pragma once
// Selecting and moving sequence clips on the photo track. A press on a clip selects the segment under it
// (Shift extends, Command toggles; a plain press on a selected segment keeps the selection, so a run can
// be dragged). Dragging moves the start of the first clip of the selected run against the transition
// before it, within what that transition allows, live, as one undo step; the track's first clip never
// moves. Pulled 64 pixels past that range, or more than 20 pixels up or down while within 20 pixels
// sideways, the drag is abandoned (the clip goes back) and a drag-and-drop of the selection starts,
// unless the view's drag-out is disabled. A press on a selection that is not one run selects the pressed
// segment alone and drags nothing; a plain click selects it alone; a double click selects its whole clip.
// Thread contract: main thread only.
#include "Kinemora/Timeline/PhotoTrack/PhotoTrackMouseTracker.h"

#include <memory>

namespace Orbel::MotionFramework {
class NewClip;
class Segment;
} // namespace Orbel::MotionFramework

class DragSequenceClipMouseTracker : public PhotoTrackMouseTracker {
public:
    // How far past the allowed range, and how far up or down, the pointer goes before the drag turns
    // into a drag-and-drop (pixels).
    static constexpr float DragOutDistance = 64;
    static constexpr float DragOutVertical = 20;

    using PhotoTrackMouseTracker::PhotoTrackMouseTracker;

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;
    bool mouseDoubleClick(const QPointF& point, KeyState keys) override;

private:
    // The segment under the point: the last in track order whose box holds it.
    std::shared_ptr<Orbel::MotionFramework::Segment> segmentAt(const QPointF& point) const;
    void selectClickedSegmentAlone();

    std::shared_ptr<Orbel::MotionFramework::Segment> m_clicked_segment;
    std::shared_ptr<Orbel::MotionFramework::NewClip> m_clip;
    bool m_first_clip = false;
    float m_start_time = 0;
    float m_earliest = 0;
    float m_latest = 0;
    float m_scale = 0;
    // The pointer asked for another start time (also for the first clip, which does not move).
    bool m_moved = false;
};
