// The orders of key frames, path segments, transitions and photo layouts: each counted within the photo
// track of the current selection, found from the selected items.
#include <algorithm>

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Selection/SelectionItemOrder.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"

namespace SelectionPrivate {

using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewMotionPath;
using Orbel::MotionFramework::NOT_FOUND;
using Orbel::MotionFramework::Segment;
using Orbel::MotionFramework::Transition;
using PhotoTrackPtr = boost::shared_ptr<PhotoDocumentTrack>;

namespace {

template <typename List>
std::vector<typename List::value_type> toVector(const List& list)
{
    return {list.begin(), list.end()};
}

std::shared_ptr<NewClip> trackClipOf(const PhotoTrackPtr& track)
{
    return track ? std::shared_ptr<NewClip>(track->clipContainer()) : nullptr;
}

std::vector<std::shared_ptr<KeyFrame>> keyFramesOf(const PhotoDocumentTrack& track)
{
    std::vector<std::shared_ptr<KeyFrame>> keyFrames;
    for (const auto& clip : track.sequenceClips())
        if (const auto path = std::dynamic_pointer_cast<NewMotionPath>(clip))
            keyFrames.insert(keyFrames.end(), path->keyFrames().begin(), path->keyFrames().end());
    return keyFrames;
}

// How each kind is numbered on a photo track.
template <typename T>
struct OnTrack;

template <>
struct OnTrack<KeyFrame> {
    static std::uint32_t count(const PhotoDocumentTrack& track) { return track.absoluteKeyFrameCount(); }
    static std::uint32_t indexOf(const PhotoDocumentTrack& track, const std::shared_ptr<KeyFrame>& keyFrame)
    {
        return track.absoluteIndexOfKeyFrame(keyFrame);
    }
    static std::shared_ptr<KeyFrame> at(const PhotoDocumentTrack& track, std::uint32_t index)
    {
        return track.keyFrameAtAbsoluteIndex(index);
    }
    static std::vector<std::shared_ptr<KeyFrame>> items(const PhotoDocumentTrack& track) { return keyFramesOf(track); }
};

template <>
struct OnTrack<Segment> {
    static std::uint32_t count(const PhotoDocumentTrack& track) { return track.segmentCount(); }
    static std::uint32_t indexOf(const PhotoDocumentTrack& track, const std::shared_ptr<Segment>& segment)
    {
        return track.indexOfSegment(segment);
    }
    static std::shared_ptr<Segment> at(const PhotoDocumentTrack& track, std::uint32_t index)
    {
        return track.segmentAtIndex(index);
    }
    static std::vector<std::shared_ptr<Segment>> items(const PhotoDocumentTrack& track)
    {
        return toVector(track.segments());
    }
};

template <>
struct OnTrack<Transition> {
    static std::uint32_t count(const PhotoDocumentTrack& track) { return track.absoluteTransitionCount(); }
    static std::uint32_t indexOf(const PhotoDocumentTrack& track, const std::shared_ptr<Transition>& transition)
    {
        return track.absoluteIndexOfTransition(transition);
    }
    static std::shared_ptr<Transition> at(const PhotoDocumentTrack& track, std::uint32_t index)
    {
        return track.transitionAtAbsoluteIndex(index);
    }
    static std::vector<std::shared_ptr<Transition>> items(const PhotoDocumentTrack& track)
    {
        return toVector(track.transitions());
    }
};

template <>
struct OnTrack<PhotoLayout> {
    static std::uint32_t count(const PhotoDocumentTrack& track) { return track.layoutCount(); }
    static std::uint32_t indexOf(const PhotoDocumentTrack& track, const boost::shared_ptr<PhotoLayout>& layout)
    {
        return track.indexOfLayout(layout);
    }
    static boost::shared_ptr<PhotoLayout> at(const PhotoDocumentTrack& track, std::uint32_t index)
    {
        return index < track.layoutCount() ? track.layoutAtIndex(index) : nullptr;
    }
    static std::vector<boost::shared_ptr<PhotoLayout>> items(const PhotoDocumentTrack& track)
    {
        return toVector(track.layouts());
    }
};

template <typename T>
std::vector<typename ItemTraits<T>::Pointer> itemsOn(const PhotoTrackPtr& track)
{
    return track ? OnTrack<T>::items(*track) : std::vector<typename ItemTraits<T>::Pointer>();
}

// The clip of every selected item, in the order of the selected set.
template <typename T>
std::vector<std::shared_ptr<NewClip>> clipsOfSelected(const SelectionController<T>& controller)
{
    std::vector<std::shared_ptr<NewClip>> clips;
    for (const auto& item : ItemOrder<T>::selected(controller))
        clips.push_back(ItemOrder<T>::sequenceClipOf(controller, item));
    return clips;
}

// The clip of the first item when every selected item lies in it; else null.
template <typename T>
std::shared_ptr<NewClip> clipOfEverySelected(const SelectionController<T>& controller)
{
    if (!controller.firstItem())
        return nullptr;
    const auto clip = ItemOrder<T>::sequenceClipOf(controller, controller.firstItem());
    for (const auto& item : ItemOrder<T>::selected(controller))
        if (ItemOrder<T>::sequenceClipOf(controller, item) != clip)
            return nullptr;
    return clip;
}

// The one clip when the clips are all the same (null counts as a clip of its own); else null.
std::shared_ptr<NewClip> onlyClip(const std::vector<std::shared_ptr<NewClip>>& clips)
{
    if (clips.empty())
        return nullptr;
    for (const auto& clip : clips)
        if (clip != clips.front())
            return nullptr;
    return clips.front();
}

} // namespace

// The kinds counted within a photo track.

template <typename T>
std::uint32_t PhotoTrackItemOrder<T>::count(const Controller& controller)
{
    const auto track = ItemOrder<T>::photoTrack(controller);
    return track ? OnTrack<T>::count(*track) : 0;
}

template <typename T>
std::uint32_t PhotoTrackItemOrder<T>::indexOf(const Controller& controller, const Item& item)
{
    const auto track = ItemOrder<T>::photoTrack(controller);
    return track && item ? OnTrack<T>::indexOf(*track, item) : NOT_FOUND;
}

template <typename T>
typename PhotoTrackItemOrder<T>::Item PhotoTrackItemOrder<T>::at(const Controller& controller, std::uint32_t index)
{
    const auto track = ItemOrder<T>::photoTrack(controller);
    return track ? OnTrack<T>::at(*track, index) : nullptr;
}

template <typename T>
typename PhotoTrackItemOrder<T>::ItemVector PhotoTrackItemOrder<T>::allItems(const Controller& controller)
{
    return itemsOn<T>(ItemOrder<T>::photoTrack(controller));
}

template <typename T>
typename PhotoTrackItemOrder<T>::ItemVector
PhotoTrackItemOrder<T>::itemsForDescription(const Controller& controller, const SelectionDescription& description)
{
    return itemsOn<T>(photoTrackForDescription(*DefaultItemOrder<T>::documentModel(controller), description));
}

template <typename T>
std::shared_ptr<NewClip> PhotoTrackItemOrder<T>::photoTrackClip(const Controller& controller)
{
    return trackClipOf(ItemOrder<T>::photoTrack(controller));
}

// The kinds whose items lie in sequence clips.

template <typename T>
PhotoTrackPtr SequenceClipItemOrder<T>::photoTrack(const Controller& controller)
{
    const DocumentModel& documentModel = *DefaultItemOrder<T>::documentModel(controller);
    for (const auto& item : DefaultItemOrder<T>::selected(controller))
        if (const std::shared_ptr<NewClip> clip = ItemOrder<T>::sequenceClipOf(controller, item))
            if (auto track = documentModel.photoTrackForSequenceClip(clip))
                return track;
    return nullptr;
}

template <typename T>
std::shared_ptr<NewMotionPath> SequenceClipItemOrder<T>::commonMotionPath(const Controller& controller)
{
    return std::dynamic_pointer_cast<NewMotionPath>(clipOfEverySelected(controller));
}

template <typename T>
std::vector<typename SequenceClipItemOrder<T>::ClipPtr>
SequenceClipItemOrder<T>::representedSequenceClips(const Controller& controller)
{
    return sortedDistinctClips(DefaultItemOrder<T>::documentModel(controller), clipsOfSelected(controller));
}

template <typename T>
typename SequenceClipItemOrder<T>::ClipPtr SequenceClipItemOrder<T>::commonSequenceClip(const Controller& controller)
{
    return onlyClip(clipsOfSelected(controller));
}

// Key frames.

ItemOrder<KeyFrame>::ClipPtr ItemOrder<KeyFrame>::sequenceClipOf(const Controller&, const Item& keyFrame)
{
    return motionPathOf(keyFrame);
}

// Path segments.

using SegmentOrder = ItemOrder<Segment>;

SegmentOrder::ClipPtr SegmentOrder::sequenceClipOf(const Controller&, const Item& segment)
{
    return segment->clip();
}

SegmentOrder::ClipPtr SegmentOrder::commonSequenceClip(const Controller& controller)
{
    return clipOfEverySelected(controller);
}

std::vector<SegmentOrder::ClipPtr> SegmentOrder::representedSequenceClips(const Controller& controller)
{
    std::vector<ClipPtr> clips;
    const auto& items = selected(controller);
    for (const auto& segment : allItems(controller)) {
        const auto& clip = segment->clip();
        if (std::any_of(items.begin(), items.end(), [&clip](const Item& chosen) { return chosen->clip() == clip; }))
            clips.push_back(clip);
    }
    return clips;
}

void SegmentOrder::validateItems(Controller& controller)
{
    const auto track = photoTrack(controller);
    std::vector<Item> stale;
    for (const auto& segment : selected(controller)) {
        if (!track || !track->containsSequenceClip(segment->clip())) {
            stale.push_back(segment);
            continue;
        }
        // A path stays while its start key frame is in its motion path and still starts a stretch.
        if (const auto path = std::dynamic_pointer_cast<Orbel::MotionFramework::Path>(segment)) {
            const auto& motionPath = path->motionPath;
            const unsigned int index = motionPath->indexOfKeyFrame(path->startKeyFrame);
            const unsigned int keyFrames = motionPath->keyFrameCount();
            const bool startsStretch = index != NOT_FOUND && motionPath->actsAsMotionEndpoint(index)
                && (index + 1 < keyFrames || keyFrames == 1);
            if (!startsStretch)
                stale.push_back(segment);
        }
    }
    for (const auto& segment : stale)
        controller.removeItem(segment);
}

// Transitions.

ItemOrder<Transition>::ClipPtr ItemOrder<Transition>::sequenceClipOf(const Controller& controller,
                                                                     const Item& transition)
{
    return owner(controller).sequenceClipForTransition(transition);
}

// Photo layouts.

using LayoutOrder = ItemOrder<PhotoLayout>;

bool LayoutOrder::isFirstItem(const Controller& controller, const Item& item)
{
    return item && controller.firstItem() && !(item != controller.firstItem());
}

// The layout's own track while its handle lives; else the document's photo track that holds its group.
PhotoTrackPtr LayoutOrder::photoTrack(const Controller& controller)
{
    for (const auto& layout : selected(controller)) {
        if (auto track = layout->track.lock())
            return track;
        const auto group = layout->group.lock();
        const auto trackClip = group ? group->clipContainer() : nullptr;
        if (!trackClip)
            continue;
        for (const auto& track : documentModel(controller)->allPhotoTracks())
            if (track->clipContainer() == trackClip)
                return track;
    }
    return nullptr;
}

std::vector<LayoutOrder::ClipPtr> LayoutOrder::representedSequenceClips(const Controller& controller)
{
    std::vector<ClipPtr> clips;
    for (const auto& layout : controller.sortedItems())
        for (const auto& clip : layout->sequenceClips())
            clips.push_back(clip);
    return clips;
}

LayoutOrder::ClipPtr LayoutOrder::commonSequenceClip(const Controller& controller)
{
    const auto clips = representedSequenceClips(controller);
    return clips.size() == 1 ? clips.front() : nullptr;
}

template struct PhotoTrackItemOrder<KeyFrame>;
template struct PhotoTrackItemOrder<Segment>;
template struct PhotoTrackItemOrder<Transition>;
template struct PhotoTrackItemOrder<PhotoLayout>;
template struct SequenceClipItemOrder<KeyFrame>;
template struct SequenceClipItemOrder<Segment>;
template struct SequenceClipItemOrder<Transition>;

} // namespace SelectionPrivate
