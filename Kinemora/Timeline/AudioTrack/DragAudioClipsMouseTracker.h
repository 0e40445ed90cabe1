#pragma once
// The clip drag of an audio track: audio clips are selected through the selection's audio clips. A clip
// of another kind fails "ASSERT FAILED audio_clip != NULL". Thread contract: main thread only.
#include "Kinemora/Timeline/Drags/DragClipsMouseTracker.h"

class AudioClipTrackView;

class DragAudioClipsMouseTracker : public DragClipsMouseTracker {
public:
    explicit DragAudioClipsMouseTracker(AudioClipTrackView* trackView);

protected:
    bool isClipSelected(const std::shared_ptr<Selection>& selection, const ClipPtr& clip) const override;
    void adjustSelectionUsingClip(const std::shared_ptr<Selection>& selection, const ClipPtr& clip, bool extend,
                                  bool toggle) const override;
    void setSingleSelectedClip(const std::shared_ptr<Selection>& selection, const ClipPtr& clip) const override;
    ClipSet getSelectedClips(const std::shared_ptr<Selection>& selection) const override;
};
