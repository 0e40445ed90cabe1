/*
 * Supplies the selection side of a clip drag for audio clips. The base class runs press, move and
 * release and calls these overrides to test, change and read the selection. Clips arrive as the
 * general clip type and are narrowed to audio clips before the selection gets them.
 */
#include "Kinemora/Timeline/AudioTrack/DragAudioClipsMouseTracker.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/Tracks/AudioClipTrackView.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "OrbelFoundation/Exception.h"

namespace MF = Orbel::MotionFramework;

namespace {

const char* const DragAudioSource = "Kinemora/AudioTrackView";

// The cast gives null for another kind of clip and for a null pointer, so the check fails before
// the selection is touched.
std::shared_ptr<MF::NewAudioClip> asAudioClip(const DragClipsMouseTracker::ClipPtr& clip)
{
    const auto audio_clip = std::dynamic_pointer_cast<MF::NewAudioClip>(clip);
    DoThrowIn(DragAudioSource, audio_clip != NULL);
    return audio_clip;
}

} // namespace

DragAudioClipsMouseTracker::DragAudioClipsMouseTracker(AudioClipTrackView* trackView)
    : DragClipsMouseTracker(trackView)
{
}

bool DragAudioClipsMouseTracker::isClipSelected(const std::shared_ptr<Selection>& selection, const ClipPtr& clip) const
{
    return selection->selectionContainsAudioClip(asAudioClip(clip));
}

void DragAudioClipsMouseTracker::adjustSelectionUsingClip(const std::shared_ptr<Selection>& selection,
                                                          const ClipPtr& clip, bool extend, bool toggle) const
{
    selection->adjustSelectionUsingAudioClip(asAudioClip(clip), extend, toggle);
}

void DragAudioClipsMouseTracker::setSingleSelectedClip(const std::shared_ptr<Selection>& selection,
                                                       const ClipPtr& clip) const
{
    selection->setSingleSelectedAudioClip(asAudioClip(clip));
}

DragClipsMouseTracker::ClipSet
DragAudioClipsMouseTracker::getSelectedClips(const std::shared_ptr<Selection>& selection) const
{
    // Builds a separate set of general clip pointers, so a later change of the selection does not
    // alter the clips of a running drag.
    ClipSet clips;
    for (const auto& clip : selection->selectedAudioClips())
        clips.insert(clip);
    return clips;
}
