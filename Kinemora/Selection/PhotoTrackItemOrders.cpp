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

std::shared_ptr<NewMotionPath> motionPathOf(const std::shared_ptr<KeyFrame>& keyFrame)
{
    return std::dynamic_pointer_cast<NewMotionPath>(keyFrame->keyFrameContainer());
}

// The photo track of the first selected item that leads to one.
template <typename ItemSet, typename ClipOf>
PhotoTrackPtr photoTrackOfSequenceClips(const DocumentModel& documentModel, const ItemSet& items, ClipOf clipOf)
{
    for (const auto& item : items)
        if (const std::shared_ptr<NewClip> clip = clipOf(item))
            if (auto track = documentModel.photoTrackForSequenceClip(clip))
                return track;
    return nullptr;
}

std::shared_ptr<NewClip> trackClipOf(const PhotoTrackPtr& track)
{
    return track ? std::shared_ptr<NewClip>(track->clipContainer()) : nullptr;
}

std::vector<std::shared_ptr<KeyFrame>> keyFramesOf(const PhotoTrackPtr& track)
{
    std::vector<std::shared_ptr<KeyFrame>> keyFrames;
    if (track)
        for (const auto& clip : track->sequenceClips())
            if (const auto path = std::dynamic_pointer_cast<NewMotionPath>(clip))
                keyFrames.insert(keyFrames.end(), path->keyFrames().begin(), path->keyFrames().end());
    return keyFrames;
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

// Key frames.

using KeyFrameOrder = ItemOrder<KeyFrame>;

PhotoTrackPtr KeyFrameOrder::photoTrack(const Controller& controller)
{
    return photoTrackOfSequenceClips(*documentModel(controller), selected(controller),
                                     [](const Item& keyFrame) { return motionPathOf(keyFrame); });
}

std::shared_ptr<NewClip> KeyFrameOrder::photoTrackClip(const Controller& controller)
{
    return trackClipOf(photoTrack(controller));
}

std::uint32_t KeyFrameOrder::count(const Controller& controller)
{
    const auto track = photoTrack(controller);
    return track ? track->absoluteKeyFrameCount() : 0;
}

std::uint32_t KeyFrameOrder::indexOf(const Controller& controller, const Item& item)
{
    const auto track = photoTrack(controller);
    return track && item ? track->absoluteIndexOfKeyFrame(item) : NOT_FOUND;
}

KeyFrameOrder::Item KeyFrameOrder::at(const Controller& controller, std::uint32_t index)
{
    const auto track = photoTrack(controller);
    return track ? track->keyFrameAtAbsoluteIndex(index) : nullptr;
}

KeyFrameOrder::ItemVector KeyFrameOrder::allItems(const Controller& controller)
{
    return keyFramesOf(photoTrack(controller));
}

KeyFrameOrder::ItemVector KeyFrameOrder::itemsForDescription(const Controller& controller,
                                                             const SelectionDescription& description)
{
    return keyFramesOf(photoTrackForDescription(*documentModel(controller), description));
}

std::shared_ptr<NewMotionPath> KeyFrameOrder::commonMotionPath(const Controller& controller)
{
    if (!controller.firstItem())
        return nullptr;
    const auto path = motionPathOf(controller.firstItem());
    if (!path)
        return nullptr;
    for (const auto& keyFrame : selected(controller))
        if (motionPathOf(keyFrame) != path)
            return nullptr;
    return path;
}

std::vector<KeyFrameOrder::ClipPtr> KeyFrameOrder::representedSequenceClips(const Controller& controller)
{
    std::vector<ClipPtr> clips;
    for (const auto& keyFrame : selected(controller))
        clips.push_back(motionPathOf(keyFrame));
    return sortedDistinctClips(documentModel(controller), clips);
}

KeyFrameOrder::ClipPtr KeyFrameOrder::commonSequenceClip(const Controller& controller)
{
    std::vector<ClipPtr> clips;
    for (const auto& keyFrame : selected(controller))
        clips.push_back(motionPathOf(keyFrame));
    return onlyClip(clips);
}

// Path segments.

using SegmentOrder = ItemOrder<Segment>;

PhotoTrackPtr SegmentOrder::photoTrack(const Controller& controller)
{
    return photoTrackOfSequenceClips(*documentModel(controller), selected(controller),
                                     [](const Item& segment) { return segment->clip(); });
}

std::shared_ptr<NewClip> SegmentOrder::photoTrackClip(const Controller& controller)
{
    return trackClipOf(photoTrack(controller));
}

std::uint32_t SegmentOrder::count(const Controller& controller)
{
    const auto track = photoTrack(controller);
    return track ? track->segmentCount() : 0;
}

std::uint32_t SegmentOrder::indexOf(const Controller& controller, const Item& item)
{
    const auto track = photoTrack(controller);
    return track && item ? track->indexOfSegment(item) : NOT_FOUND;
}

SegmentOrder::Item SegmentOrder::at(const Controller& controller, std::uint32_t index)
{
    const auto track = photoTrack(controller);
    return track ? track->segmentAtIndex(index) : nullptr;
}

SegmentOrder::ItemVector SegmentOrder::allItems(const Controller& controller)
{
    const auto track = photoTrack(controller);
    return track ? toVector(track->segments()) : ItemVector();
}

SegmentOrder::ItemVector SegmentOrder::itemsForDescription(const Controller& controller,
                                                           const SelectionDescription& description)
{
    const auto track = photoTrackForDescription(*documentModel(controller), description);
    return track ? toVector(track->segments()) : ItemVector();
}

SegmentOrder::ClipPtr SegmentOrder::commonSequenceClip(const Controller& controller)
{
    if (!controller.firstItem())
        return nullptr;
    const auto clip = controller.firstItem()->clip();
    for (const auto& segment : selected(controller))
        if (segment->clip() != clip)
            return nullptr;
    return clip;
}

std::shared_ptr<NewMotionPath> SegmentOrder::commonMotionPath(const Controller& controller)
{
    return std::dynamic_pointer_cast<NewMotionPath>(commonSequenceClip(controller));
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

using TransitionOrder = ItemOrder<Transition>;

PhotoTrackPtr TransitionOrder::photoTrack(const Controller& controller)
{
    const Selection& selection = owner(controller);
    return photoTrackOfSequenceClips(
        *documentModel(controller), selected(controller),
        [&selection](const Item& transition) { return selection.sequenceClipForTransition(transition); });
}

std::shared_ptr<NewClip> TransitionOrder::photoTrackClip(const Controller& controller)
{
    return trackClipOf(photoTrack(controller));
}

std::uint32_t TransitionOrder::count(const Controller& controller)
{
    const auto track = photoTrack(controller);
    return track ? track->absoluteTransitionCount() : 0;
}

std::uint32_t TransitionOrder::indexOf(const Controller& controller, const Item& item)
{
    const auto track = photoTrack(controller);
    return track && item ? track->absoluteIndexOfTransition(item) : NOT_FOUND;
}

TransitionOrder::Item TransitionOrder::at(const Controller& controller, std::uint32_t index)
{
    const auto track = photoTrack(controller);
    return track ? track->transitionAtAbsoluteIndex(index) : nullptr;
}

TransitionOrder::ItemVector TransitionOrder::allItems(const Controller& controller)
{
    const auto track = photoTrack(controller);
    return track ? toVector(track->transitions()) : ItemVector();
}

TransitionOrder::ItemVector TransitionOrder::itemsForDescription(const Controller& controller,
                                                                 const SelectionDescription& description)
{
    const auto track = photoTrackForDescription(*documentModel(controller), description);
    return track ? toVector(track->transitions()) : ItemVector();
}

std::shared_ptr<NewMotionPath> TransitionOrder::commonMotionPath(const Controller& controller)
{
    if (!controller.firstItem())
        return nullptr;
    const Selection& selection = owner(controller);
    const auto clip = selection.sequenceClipForTransition(controller.firstItem());
    for (const auto& transition : selected(controller))
        if (selection.sequenceClipForTransition(transition) != clip)
            return nullptr;
    return std::dynamic_pointer_cast<NewMotionPath>(clip);
}

std::vector<TransitionOrder::ClipPtr> TransitionOrder::representedSequenceClips(const Controller& controller)
{
    std::vector<ClipPtr> clips;
    for (const auto& transition : selected(controller))
        clips.push_back(owner(controller).sequenceClipForTransition(transition));
    return sortedDistinctClips(documentModel(controller), clips);
}

TransitionOrder::ClipPtr TransitionOrder::commonSequenceClip(const Controller& controller)
{
    std::vector<ClipPtr> clips;
    for (const auto& transition : selected(controller))
        clips.push_back(owner(controller).sequenceClipForTransition(transition));
    return onlyClip(clips);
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

std::shared_ptr<NewClip> LayoutOrder::photoTrackClip(const Controller& controller)
{
    return trackClipOf(photoTrack(controller));
}

std::uint32_t LayoutOrder::count(const Controller& controller)
{
    const auto track = photoTrack(controller);
    return track ? track->layoutCount() : 0;
}

std::uint32_t LayoutOrder::indexOf(const Controller& controller, const Item& item)
{
    const auto track = photoTrack(controller);
    return track && item ? track->indexOfLayout(item) : NOT_FOUND;
}

LayoutOrder::Item LayoutOrder::at(const Controller& controller, std::uint32_t index)
{
    const auto track = photoTrack(controller);
    return track && index < track->layoutCount() ? track->layoutAtIndex(index) : nullptr;
}

LayoutOrder::ItemVector LayoutOrder::allItems(const Controller& controller)
{
    const auto track = photoTrack(controller);
    return track ? toVector(track->layouts()) : ItemVector();
}

LayoutOrder::ItemVector LayoutOrder::itemsForDescription(const Controller& controller,
                                                         const SelectionDescription& description)
{
    const auto track = photoTrackForDescription(*documentModel(controller), description);
    return track ? toVector(track->layouts()) : ItemVector();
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

} // namespace SelectionPrivate
