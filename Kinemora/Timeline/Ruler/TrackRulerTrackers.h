#pragma once
// The two trackers of the track ruler. DragTracksMouseTracker selects tracks: a press on an unselected
// header selects it at once; a click on a selected one narrows the selection to it on release, unless
// the pointer moved more than 16 pixels up or down in between. ResizeTracksMouseTracker drags a header's
// lower edge: down makes the track taller, within its view's limits; the release leaves one undo step,
// a click none. Undo is off for the document during a resize and on again after it; a resize that fails
// or whose release is lost (a popup took it) goes back to the height of the press and leaves no undo
// step. Thread contract: main thread only.
#include "UILibrary/MouseTracking/MouseTracker.h"

#include <memory>

class TrackRulerView;
class TrackView;
class UndoPause;

class DragTracksMouseTracker : public MouseTracker {
public:
    explicit DragTracksMouseTracker(TrackRulerView* ruler);

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;
    bool mouseDoubleClick(const QPointF& point, KeyState keys) override;

private:
    // The selection change of a press on an unselected header; false when no header holds the point.
    bool selectTrackAt(const QPointF& point, KeyState keys) const;

    TrackRulerView* const m_ruler;
    bool m_selected_on_press = false;
    bool m_moved = false;
};

class ResizeTracksMouseTracker : public MouseTracker {
public:
    explicit ResizeTracksMouseTracker(TrackRulerView* ruler);
    ~ResizeTracksMouseTracker() override;

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;
    bool mouseCursor(const QPointF& point, KeyState keys, QCursor& cursor) override;
    bool mouseReleaseLost(KeyState keys) override;

private:
    // Back to the height of the press, unrecorded, and undo on again.
    void restorePressHeight();

    TrackRulerView* const m_ruler;
    std::shared_ptr<TrackView> m_track_view;
    std::unique_ptr<UndoPause> m_undo_pause;
    float m_press_height = 0;
    float m_requested_height = 0;
    bool m_moved = false;
};
