/*
 * Lets the general clip drag work on object clips. Each override that receives a clip converts it
 * through one checked cast and forwards it to the selection's matching object-clip call; the drag
 * itself runs in the base class, and no state is added here.
 */
#include "Kinemora/Timeline/ObjectTrack/DragObjectClipsMouseTracker.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/Tracks/ObjectClipTrackView.h"

#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "OrbelFoundation/Exception.h"

namespace MF = Orbel::MotionFramework;

namespace {

const char* const DragObjectSource = "Kinemora/ObjectTrackView";

// The dynamic cast gives null for a clip of another kind and for a null clip alike. The check
// stops both here, before the selection is asked about them.
std::shared_ptr<MF::NewObjectClip> asDraggedObjectClip(const DragClipsMouseTracker::ClipPtr& clip)
{
    const auto object_clip = std::dynamic_pointer_cast<MF::NewObjectClip>(clip);
    DoThrowIn(DragObjectSource, object_clip != NULL);
    return object_clip;
}

} // namespace

DragObjectClipsMouseTracker::DragObjectClipsMouseTracker(ObjectClipTrackView* trackView)
    : DragClipsMouseTracker(trackView)
{
}

bool DragObjectClipsMouseTracker::isClipSelected(const std::shared_ptr<Selection>& selection, const ClipPtr& clip) const
{
    return selection->selectionContainsObjectClip(asDraggedObjectClip(clip));
}

void DragObjectClipsMouseTracker::adjustSelectionUsingClip(const std::shared_ptr<Selection>& selection,
                                                           const ClipPtr& clip, bool extend, bool toggle) const
{
    selection->adjustSelectionUsingObjectClip(asDraggedObjectClip(clip), extend, toggle);
}

void DragObjectClipsMouseTracker::setSingleSelectedClip(const std::shared_ptr<Selection>& selection,
                                                        const ClipPtr& clip) const
{
    selection->setSingleSelectedObjectClip(asDraggedObjectClip(clip));
}

DragClipsMouseTracker::ClipSet
DragObjectClipsMouseTracker::getSelectedClips(const std::shared_ptr<Selection>& selection) const
{
    // The set is filled anew on each call, so a set the caller already holds does not follow later
    // selection changes.
    ClipSet clips;
    for (const auto& clip : selection->selectedObjectClips())
        clips.insert(clip);
    return clips;
}
