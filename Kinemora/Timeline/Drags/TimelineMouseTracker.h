#pragma once
// The base of every timeline drag that edits the document or the selection while the pointer moves. At
// the press the document's timeline is snapshot and undo is switched off; each move returns to the press
// state and applies the change for the whole distance from the press; the release commits the final
// state as exactly one undo step, or none when nothing changed; an abort returns to the press state and
// leaves no undo step. A move that throws is an abort: the press state comes back and undo is on again.
// So is a release lost to a popup or a modal dialog: the drag never finished, so nothing is committed.
// Thread contract: main thread only.
#include "Kinemora/Timeline/Drags/TimelineSnapshot.h"
#include "MotionFramework/Core/MediaTime.h"
#include "UILibrary/MouseTracking/MouseTracker.h"

#include <functional>
#include <memory>
#include <vector>

class DocumentModel;
class Selection;
class TimelineView;
class TrackView;
class UndoPause;

class TimelineMouseTracker : public MouseTracker {
public:
    ~TimelineMouseTracker() override;

    bool mouseReleaseLost(KeyState keys) override;

protected:
    explicit TimelineMouseTracker(TrackView* trackView);

    // At the press a subclass accepts.
    void beginTracking();
    // Back to the press state, before a move applies its change.
    void beginChanges();
    // After a move's change: the timeline shows the time and the window refreshes.
    void endChanges(const Orbel::MotionFramework::MediaTime& time);
    // Between beginTracking and endTracking or abortTracking.
    bool isTracking() const;
    // At the release; nothing after an abort or a first release.
    void endTracking();
    // Back to the press state, undo on, no undo step; later moves and endTracking do nothing.
    void abortTracking();
    // One move: beginChanges, then the change. When either throws, the drag is aborted and the exception
    // goes on.
    void applyMove(const std::function<void()>& change);

    Orbel::MotionFramework::MediaTime mapXToTime(float x) const;
    std::shared_ptr<Selection> selection() const;
    std::shared_ptr<DocumentModel> documentModel() const;
    TimelineView* timeline() const;

    TrackView* m_track_view = nullptr;
    std::vector<TimelineSnapshot::TrackPtr> m_tracks;
    TimelineSnapshot m_start;
    bool m_changed = false;
    bool m_finished = false;

private:
    std::unique_ptr<UndoPause> m_undo_pause;
};
