#pragma once
// The clip drag of an object track: titles and graphics are selected through the selection's object clips.
// A clip of another kind fails "ASSERT FAILED object_clip != NULL". Thread contract: main thread only.
#include "Kinemora/Timeline/Drags/DragClipsMouseTracker.h"

class ObjectClipTrackView;

class DragObjectClipsMouseTracker : public DragClipsMouseTracker {
public:
    explicit DragObjectClipsMouseTracker(ObjectClipTrackView* trackView);

protected:
    bool isClipSelected(const std::shared_ptr<Selection>& selection, const ClipPtr& clip) const override;
    void adjustSelectionUsingClip(const std::shared_ptr<Selection>& selection, const ClipPtr& clip, bool extend,
                                  bool toggle) const override;
    void setSingleSelectedClip(const std::shared_ptr<Selection>& selection, const ClipPtr& clip) const override;
    ClipSet getSelectedClips(const std::shared_ptr<Selection>& selection) const override;
};
