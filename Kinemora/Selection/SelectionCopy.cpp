// The selection written as timeline data: the payload of copy, cut and drags out of the photo track.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <boost/make_shared.hpp>

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/ClipDescriptor.h"
#include "Kinemora/Selection/PasteboardArchiveNames.h"
#include "Kinemora/Selection/PathDescriptor.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Selection/TrackDescriptor.h"
#include "Kinemora/Tracks/DocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/Data.h"

namespace {

namespace Names = PasteboardArchiveNames;
using Orbel::Foundation::ArchiverNode;
using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewMotionPath;
using ArchiverNodePtr = boost::shared_ptr<ArchiverNode>;

// The list joins the root at once, so lists appear in the order of the calls, and one that
// receives no children is still written.
ArchiverNodePtr newList(const ArchiverNodePtr& root, const wchar_t* name)
{
    const auto list = boost::make_shared<ArchiverNode>(name);
    root->children.push_back(list);
    return list;
}

// A copied end of the run of key frames must start or end a motion when pasted alone.
void makeMotionEndpoint(KeyFrame& keyFrame)
{
    // A key frame that already is an endpoint keeps its own durations; the preferences fill in
    // only for one that becomes an endpoint here.
    if (keyFrame.isMotionEndpoint())
        return;
    const Preferences& preferences = *Preferences::instance();
    keyFrame.setIsMotionEndpoint(true);
    keyFrame.setHoldDuration(MediaTime(preferences.holdDuration()));
    keyFrame.setMotionDuration(MediaTime(preferences.motionDuration()));
}

// Detached copies of the selected key frames of one photo track, in the track's order.
template <typename Controller>
std::vector<std::shared_ptr<KeyFrame>> copiedKeyFrames(const DocumentModel& document, const Controller& keyFrames)
{
    std::vector<std::shared_ptr<KeyFrame>> copies;
    // Requires a first item, which the caller tests. It alone decides the track, so selected key
    // frames on another track are not copied. If its container is no motion path, or lies on no
    // photo track, the result is empty.
    const auto motionPath = std::dynamic_pointer_cast<NewMotionPath>(keyFrames.firstItem()->keyFrameContainer());
    const auto track = motionPath ? document.photoTrackForSequenceClip(motionPath) : nullptr;
    if (!track)
        return copies;
    const unsigned int count = track->absoluteKeyFrameCount();
    for (unsigned int index = 0; index < count; ++index) {
        const auto keyFrame = track->keyFrameAtAbsoluteIndex(index);
        if (keyFrames.containsItem(keyFrame))
            copies.push_back(std::make_shared<KeyFrame>(std::const_pointer_cast<const KeyFrame>(keyFrame)));
    }
    // Only the two ends of the run change, and they are copies, so the document's key frames keep
    // their settings. A single copy is both front and back.
    if (!copies.empty()) {
        makeMotionEndpoint(*copies.front());
        makeMotionEndpoint(*copies.back());
    }
    return copies;
}

// What a copy of path segments writes: the key frames of the selected paths, or, when a selected
// segment is no path, the touched sequence clips whole.
struct SegmentCopy {
    // Filled with each touched clip once, whether or not whole clips turn out to be needed,
    // because that may be learned only at a later segment.
    std::vector<std::shared_ptr<NewClip>> sequenceClips;
    std::vector<boost::shared_ptr<PathDescriptor>> paths;
    // Once set it outranks paths: the writer then ignores any path descriptors already gathered.
    bool wholeClips = false;
};

template <typename Controller>
SegmentCopy copiedSegments(const DocumentModel& document, const Controller& segments)
{
    SegmentCopy copy;
    // The first selected segment picks the track, and only that track's clips are walked. The
    // caller must have made sure that there is one.
    const auto track = document.photoTrackForSequenceClip(segments.firstItem()->clip());
    if (!track)
        return copy;
    // The number advances for every clip of the track, selected or not. Descriptors from one clip
    // share it and those from different clips differ, but the numbers written may have gaps, such
    // as 1 and 3.
    std::uint32_t motionPathId = 1;
    for (const auto& clip : track->sequenceClips()) {
        const auto motionPath = std::dynamic_pointer_cast<NewMotionPath>(clip);
        // Starts false for each clip, so the first selected path of a clip writes its start key
        // frame even when the previous clip ended in a selected path.
        bool afterSelectedPath = false;
        bool clipTaken = false;
        for (const auto& segment : clip->segments()) {
            if (!segments.containsItem(segment)) {
                // A gap in the selection breaks the chain, so the next selected path writes its
                // own start. For paths k0-k1, k1-k2, k2-k3, selecting the first two writes k0, k1,
                // k2; selecting the first and third writes k0, k1, then k2, k3.
                afterSelectedPath = false;
                continue;
            }
            if (!clipTaken) {
                copy.sequenceClips.push_back(clip);
                clipTaken = true;
            }
            const auto path = std::dynamic_pointer_cast<Orbel::MotionFramework::Path>(segment);
            if (!path || !motionPath) {
                // The walk goes on after this, so that clips touched further along are still
                // collected.
                copy.wholeClips = true;
                afterSelectedPath = false;
                continue;
            }
            const unsigned int start = track->absoluteIndexOfKeyFrame(path->startKeyFrame);
            const unsigned int end = track->absoluteIndexOfKeyFrame(path->endKeyFrame());
            // Both ends must be numbered on this track before they can bound the loop, which
            // includes the end key frame.
            if (start != Orbel::MotionFramework::NOT_FOUND && end != Orbel::MotionFramework::NOT_FOUND) {
                // The end of the previous selected path is this one's start, already written.
                for (unsigned int index = afterSelectedPath ? start + 1 : start; index <= end; ++index) {
                    const auto keyFrame = track->keyFrameAtAbsoluteIndex(index);
                    // The clip's transition is attached to its last key frame; the other
                    // descriptors carry null. Copying a part that stops earlier therefore leaves
                    // the transition behind.
                    const auto transition =
                        keyFrame == motionPath->lastKeyFrame() ? track->transitionForSequenceClip(clip) : nullptr;
                    copy.paths.push_back(boost::make_shared<PathDescriptor>(keyFrame, motionPath->imageSource(),
                                                                            motionPathId, transition));
                }
            }
            afterSelectedPath = true;
        }
        ++motionPathId;
    }
    return copy;
}

// The clips whose container is a track of composited clips, with their start times there.
template <typename Clips>
void writeClipList(const ArchiverNodePtr& root, const wchar_t* listName, const wchar_t* itemName, const Clips& clips)
{
    // Created before the clips are tested, so the list is present but empty when no clip lies in a
    // composited track.
    const auto list = newList(root, listName);
    for (const auto& clip : clips) {
        const auto track = std::dynamic_pointer_cast<Orbel::MotionFramework::NewCompositedClip>(clip->clipContainer());
        if (!track)
            continue;
        const auto descriptor = boost::make_shared<ClipDescriptor>();
        descriptor->m_clip = clip;
        descriptor->m_start_time = track->startTimeForClip(clip);
        list->addChild(itemName, descriptor);
    }
}

} // namespace

// Builds one archive with a list for each kind that has something to write. Markers, transitions
// and layouts add nothing, and without a selection the root is written without lists.
Orbel::Foundation::Data Selection::dataInSelection() const
{
    const auto root = boost::make_shared<Orbel::Foundation::Archiver>(Names::Root);
    std::vector<std::shared_ptr<KeyFrame>> keyFrames;
    SegmentCopy segments;
    // A first item is what the copy helpers dereference, so it is tested here. Key frames come
    // before segments, and at most one of the two is gathered.
    if (m_key_frames.firstItem())
        keyFrames = copiedKeyFrames(*m_document_model, m_key_frames);
    else if (m_segments.firstItem())
        segments = copiedSegments(*m_document_model, m_segments);

    // The helpers return nothing when no photo track is found, and then no list is made.
    if (!keyFrames.empty()) {
        const auto list = newList(root, Names::KeyFrames);
        for (const auto& keyFrame : keyFrames)
            list->addChild(Names::KeyFrame, Orbel::MotionFramework::archivableHandle(keyFrame));
    }
    // One selected segment that is no path turns the entire copy into whole clips: a path chosen
    // in one clip and such a segment in another write both clips and no path list.
    if (segments.wholeClips) {
        if (!segments.sequenceClips.empty()) {
            const auto list = newList(root, Names::SequenceClips);
            for (const auto& clip : segments.sequenceClips)
                list->addChild(Names::SequenceClip, Orbel::MotionFramework::archivableHandle(clip));
        }
    } else if (!segments.paths.empty()) {
        const auto list = newList(root, Names::Paths);
        for (const auto& descriptor : segments.paths)
            list->addChild(Names::Path, descriptor);
    }
    if (m_object_clips.firstItem())
        writeClipList(root, Names::ObjectClips, Names::ObjectClip, m_object_clips.sortedItems());
    if (m_audio_clips.firstItem())
        writeClipList(root, Names::AudioClips, Names::AudioClip, m_audio_clips.sortedItems());
    if (m_tracks.firstItem()) {
        const auto list = newList(root, Names::TrackDescriptions);
        // Tracks are written in the selection's absolute order, each with the start time and frame
        // the document model gives it, since these are asked of the model and not of the track.
        for (const auto& track : m_tracks.sortedItems()) {
            const auto descriptor = boost::make_shared<TrackDescriptor>();
            descriptor->m_track = track->clipContainer();
            descriptor->m_start_time = m_document_model->startTimeForTrack(track);
            descriptor->m_frame = m_document_model->frameForTrack(track);
            list->addChild(Names::TrackDescription, descriptor);
        }
    }
    return root->data();
}
