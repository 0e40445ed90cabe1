// The controllers of the eight kinds, the equality of the handles they hold, and the helpers the kinds'
// orders share.
#include "Kinemora/Selection/SelectionControllerImpl.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Tracks/DocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"

namespace SelectionPrivate {

bool ItemEqual<DocumentTrack>::operator()(const boost::shared_ptr<DocumentTrack>& a,
                                          const boost::shared_ptr<DocumentTrack>& b) const
{
    return a == b;
}

// A layout handle is compared through the operator for PhotoLayout handles. All handles hash to 1,
// so this test runs against each handle already in the set, and its answer alone decides whether
// two handles are one item.
bool ItemEqual<PhotoLayout>::operator()(const boost::shared_ptr<PhotoLayout>& a,
                                        const boost::shared_ptr<PhotoLayout>& b) const
{
    return a == b;
}

// Two segment objects that isEqual calls the same must hash alike, or the set would hold both. The
// hash therefore takes the clip's address and not the segment's own. An empty segment hashes like
// one without a clip, and the equality then tells them apart.
std::size_t ItemHash<Orbel::MotionFramework::Segment>::operator()(
    const std::shared_ptr<Orbel::MotionFramework::Segment>& segment) const
{
    return std::hash<const void*>()(segment ? segment->clip().get() : nullptr);
}

bool ItemEqual<Orbel::MotionFramework::Segment>::operator()(
    const std::shared_ptr<Orbel::MotionFramework::Segment>& a,
    const std::shared_ptr<Orbel::MotionFramework::Segment>& b) const
{
    // isEqual is called through a, so empty handles are settled first: two empty ones are equal,
    // one empty and one set are not.
    if (!a || !b)
        return !a && !b;
    return a->isEqual(b);
}

SequenceClipLess::SequenceClipLess(std::shared_ptr<DocumentModel> model)
    : documentModel(std::move(model))
{
}

bool SequenceClipLess::operator()(const std::shared_ptr<Orbel::MotionFramework::NewClip>& a,
                                  const std::shared_ptr<Orbel::MotionFramework::NewClip>& b) const
{
    const auto startOf = [this](const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip) {
        const auto track = clip ? documentModel->photoTrackForSequenceClip(clip) : nullptr;
        return track ? track->startTimeForSequenceClip(clip) : 0.0f;
    };
    // The strict comparison makes clips with equal starts equivalent, as a sort's order requires.
    // Clips without a track tie with a clip that starts at 0.
    return startOf(b) > startOf(a);
}

boost::shared_ptr<PhotoDocumentTrack> photoTrackForDescription(const DocumentModel& documentModel,
                                                               const SelectionDescription& description)
{
    const std::weak_ptr<Orbel::MotionFramework::NewClip> none;
    // A weak pointer that never named a clip and one whose clip has died both lock to null. Only
    // the first is equivalent to an empty pointer under owner_before, so it alone falls back to
    // the first photo track. A dead clip gives null below, and its indexes are not applied to some
    // other track.
    const bool namesTrack =
        description.photoTrackClip.owner_before(none) || none.owner_before(description.photoTrackClip);
    if (!namesTrack)
        return documentModel.firstPhotoTrack();
    const auto trackClip = description.photoTrackClip.lock();
    if (!trackClip)
        return nullptr;
    for (const auto& track : documentModel.allPhotoTracks())
        if (track->clipContainer() == trackClip)
            return track;
    return nullptr;
}

std::vector<std::shared_ptr<Orbel::MotionFramework::NewClip>>
sortedDistinctClips(const std::shared_ptr<DocumentModel>& documentModel,
                    std::vector<std::shared_ptr<Orbel::MotionFramework::NewClip>> clips)
{
    std::vector<std::shared_ptr<Orbel::MotionFramework::NewClip>> distinct;
    // Empty clips and repeats are dropped here, keeping the first appearance, which also decides
    // ties in the stable sort. For example B at 4, A at 0, B again and C at 4 give A, B, C.
    for (const auto& clip : clips)
        if (clip && std::find(distinct.begin(), distinct.end(), clip) == distinct.end())
            distinct.push_back(clip);
    std::stable_sort(distinct.begin(), distinct.end(), SequenceClipLess(documentModel));
    return distinct;
}

// The member bodies are in the private Impl header, so a kind used by a source that sees only the
// public header needs its line here to link.
template class SelectionController<Orbel::MotionFramework::NewObjectClip>;
template class SelectionController<Orbel::MotionFramework::NewAudioClip>;
template class SelectionController<DocumentTrack>;
template class SelectionController<PhotoLayout>;
template class SelectionController<Orbel::MotionFramework::KeyFrame>;
template class SelectionController<Orbel::MotionFramework::Segment>;
template class SelectionController<Orbel::MotionFramework::NewMarker>;
template class SelectionController<Orbel::MotionFramework::Transition>;

} // namespace SelectionPrivate

bool operator==(const boost::shared_ptr<PhotoDocumentTrack>& a, const boost::shared_ptr<PhotoDocumentTrack>& b)
{
    // Converting both to DocumentTrack handles selects that type's comparison. Comparing a and b
    // directly would call this operator again without end.
    return boost::shared_ptr<DocumentTrack>(a) == boost::shared_ptr<DocumentTrack>(b);
}
