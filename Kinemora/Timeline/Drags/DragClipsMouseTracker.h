#pragma once
// Moves the selected clips of the audio or object tracks in time and onto other tracks of their kind
// while the pointer moves, with snapping, and selects clips on click: a press on an unselected clip
// selects it (Shift extends, Command toggles); a click on a selected clip without a move narrows the
// selection to it on release. A live timeline drag: one undo step at the release. Subclasses say how
// their kind of clip is selected. Failed checks come from "TrackView".
// Thread contract: main thread only.
#include "Kinemora/Timeline/Drags/TimelineMouseTracker.h"

#include <memory>
#include <vector>

#include <boost/unordered_set.hpp>

class BasicClipTrackView;

namespace Orbel::MotionFramework {
class NewClip;
class NewClipContainer;
} // namespace Orbel::MotionFramework

class DragClipsMouseTracker : public TimelineMouseTracker {
public:
    using ClipPtr = std::shared_ptr<Orbel::MotionFramework::NewClip>;
    using ClipSet = boost::unordered_set<ClipPtr>;

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;

protected:
    explicit DragClipsMouseTracker(BasicClipTrackView* trackView);

    virtual bool isClipSelected(const std::shared_ptr<Selection>& selection, const ClipPtr& clip) const = 0;
    virtual void adjustSelectionUsingClip(const std::shared_ptr<Selection>& selection, const ClipPtr& clip, bool extend,
                                          bool toggle) const = 0;
    virtual void setSingleSelectedClip(const std::shared_ptr<Selection>& selection, const ClipPtr& clip) const = 0;
    virtual ClipSet getSelectedClips(const std::shared_ptr<Selection>& selection) const = 0;

    // Takes the press-time values of the clips and starts the drag.
    void trackDragClips(const QPointF& point, KeyState keys, const ClipSet& clips, const ClipPtr& clickedClip);

private:
    // dx snapped to the first snap time that any edge of the drag (or the pointer) comes near.
    float snappedDistance(float dx) const;
    // Moves every dragged clip by dx pixels and onto the track the pointer's track gives it.
    void moveClips(const QPointF& point, float dx);

    BasicClipTrackView* const m_clip_track_view;
    ClipSet m_drag_clips;
    std::shared_ptr<Orbel::MotionFramework::NewClipContainer> m_clicked_container;
    ClipPtr m_clicked_clip;
    ClipPtr m_earliest_clip;
    ClipPtr m_latest_clip;
    float m_earliest_start = 0;
    float m_latest_end = 0;
    float m_clicked_start = 0;
    float m_clicked_end = 0;
    std::vector<Orbel::MotionFramework::MediaTime> m_snap_times;
};
