// What the selection stands for across its kinds, and its validation against the document.
#include <algorithm>

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Selection/SelectionKinds.h"
#include "Kinemora/Tracks/DocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Exception.h"

// Lets the selected kind's controller check its own items, and falls back to a default segment
// when nothing is left selected. The fallback looks at the first non-empty track alone: if that
// has no photo track, or its first clip has no segment, the selection stays empty.
void Selection::validate()
{
    // The early returns below leave just the lambda, so control still goes back to
    // inChangeBracket.
    inChangeBracket(*this, [this] {
        if (!forSelectedKind([](auto& controller) { controller.validateItems(); }))
            removeAllSelections();
        if (selectedKind() != SelectionKind::None)
            return;
        const auto track = m_document_model->firstNonEmptyTrack();
        const auto photoTrack = track ? track->photoTrack() : nullptr;
        if (!photoTrack)
            return;
        const auto clips = photoTrack->sequenceClips();
        if (clips.empty() || !clips.front())
            return;
        if (const auto segment = clips.front()->firstSegment())
            setSingleSelectedSegment(segment);
    });
}

// The visited controller's answer is carried out through the captured variable, which stays null
// when the lambda is not run.
Selection::MotionPathPtr Selection::commonMotionPath() const
{
    MotionPathPtr path;
    forSelectedKind([&path](const auto& controller) { path = controller.commonMotionPath(); });
    return path;
}

std::vector<Selection::ClipPtr> Selection::representedSequenceClips() const
{
    std::vector<ClipPtr> clips;
    forSelectedKind([&clips](const auto& controller) { clips = controller.representedSequenceClips(); });
    return clips;
}

Selection::ClipPtr Selection::commonSequenceClip() const
{
    ClipPtr clip;
    forSelectedKind([&clip](const auto& controller) { clip = controller.commonSequenceClip(); });
    return clip;
}

// Gives each clip once, in the order of the sorted segments: segments lying in clips A, A, B yield
// A, B. Kinds other than segments yield an empty list.
std::vector<Selection::ClipPtr> Selection::selectedSequenceClips() const
{
    std::vector<ClipPtr> clips;
    if (!m_segments.firstItem())
        return clips;
    for (const auto& segment : m_segments.sortedItems()) {
        const auto& sequence_clip = segment->clip();
        DoThrowCheck(sequence_clip != NULL);
        if (std::find(clips.begin(), clips.end(), sequence_clip) == clips.end())
            clips.push_back(sequence_clip);
    }
    return clips;
}

// Narrows selectedSequenceClips() to motion paths; the cast gives null for other clips, which are
// dropped while the order is kept.
std::vector<Selection::MotionPathPtr> Selection::selectedMotionPaths() const
{
    std::vector<MotionPathPtr> paths;
    for (const auto& clip : selectedSequenceClips())
        if (const auto path = std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(clip))
            paths.push_back(path);
    return paths;
}

// Asks the photo tracks in turn and stops at the first that knows the transition. Null means that
// none does, so callers have to allow for it.
Selection::ClipPtr Selection::sequenceClipForTransition(const TransitionPtr& transition) const
{
    for (const auto& track : m_document_model->allPhotoTracks())
        if (auto clip = track->sequenceClipForTransition(transition))
            return clip;
    return nullptr;
}
