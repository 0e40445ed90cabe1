// Paste: timeline data put into the document before or after the selection, the pasted items selected.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/ClipDescriptor.h"
#include "Kinemora/Selection/ImageSourceComparison.h"
#include "Kinemora/Selection/PasteboardContents.h"
#include "Kinemora/Selection/PathDescriptor.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Selection/SelectionKinds.h"
#include "Kinemora/Selection/TrackDescriptor.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/DocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Exception.h"

namespace {

using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewMotionPath;
using PhotoTrackPtr = boost::shared_ptr<PhotoDocumentTrack>;

// Asks the preferences at each call, so every insertion and split that needs a transition makes
// its own request instead of sharing one pointer held here.
std::shared_ptr<Orbel::MotionFramework::Transition> newDefaultTransition()
{
    return Preferences::instance()->defaultTransition();
}

// Where pasted sequence clips go on the track: before `reference`, or before a placeholder appended for
// the end of the track, which leaves again once the paste is done.
class SequenceInsertion {
public:
    // With a reference the track is left untouched. Without one the placeholder is appended at
    // once, so the constructor itself changes the track and finish() must follow the last insert.
    SequenceInsertion(PhotoTrackPtr track, const Selection::ClipPtr& reference, float documentAspectRatio)
        : m_track(std::move(track))
        , m_reference(reference)
    {
        const auto trackClip = m_track->clipContainer();
        // A track without a clip container falls back to the document's ratio; the placeholder and
        // the caller's new paths both use the value chosen here.
        m_aspect_ratio = trackClip ? trackClip->aspectRatio() : documentAspectRatio;
        if (m_reference)
            return;
        // Appending hands the given transition to the clip that was last; the placeholder takes the end.
        m_placeholder = NewMotionPath::newMotionPath(
            {},
            std::make_shared<Orbel::MotionFramework::BlankImageSource>(Orbel::Graphics::Color::black(), m_aspect_ratio),
            m_aspect_ratio);
        m_placeholder->addKeyFrame(
            std::make_shared<KeyFrame>(true, MediaTime(3600), Orbel::MotionFramework::MEDIA_TIME_ZERO, false, 0.0f,
                                       false, 0.0f, Orbel::geometry::Rectangle(0, 0, 0, 0), true,
                                       Orbel::geometry::Point(0, 0), Orbel::geometry::Point(0, 0), true, 0.0f));
        m_track->insertSequenceClip(m_placeholder, newDefaultTransition(), nullptr, false);
        // From here on both cases look alike to insert(): there is always a clip to go in front
        // of.
        m_reference = m_placeholder;
    }

    // A copy would hold the same placeholder, and each of the two would try to remove it from the
    // track.
    SequenceInsertion(const SequenceInsertion&) = delete;
    SequenceInsertion& operator=(const SequenceInsertion&) = delete;

    // Takes the placeholder away once every clip is in.
    void finish()
    {
        // Null when the caller gave a reference, and null again after the first call, so a further
        // call does nothing. No insert() may follow, because m_reference would still name the
        // removed placeholder.
        if (m_placeholder)
            m_track->removeSequenceClip(m_placeholder);
        m_placeholder = nullptr;
    }

    float aspectRatio() const { return m_aspect_ratio; }

    // The reference never moves, so successive clips keep their order: X then Y before R gives X,
    // Y, R.
    void insert(const Selection::ClipPtr& clip, const Selection::TransitionPtr& transition)
    {
        m_track->insertSequenceClip(clip, transition, m_reference, false);
    }

private:
    PhotoTrackPtr m_track;
    Selection::ClipPtr m_reference;
    // Set only when the paste goes to the end of the track; finish() relies on this to tell
    // whether there is anything to remove.
    std::shared_ptr<NewMotionPath> m_placeholder;
    float m_aspect_ratio = 1;
};

// False when either pointer is null, so a missing track counts as the wrong one.
bool isTrackOfClip(const PhotoTrackPtr& track, const Selection::ClipPtr& clip)
{
    return track && clip && track->containsSequenceClip(clip);
}

} // namespace

// Finds the clip that pasted clips go in front of and sets `track` to the track for them. Selected
// key frames decide first, then selected sequence clips. A null result with a track means the end
// of that track; the track itself may be null, which callers test. It may split a path, so it
// changes the document, and it must run before the selection is cleared.
Selection::ClipPtr Selection::findReferenceSequenceClip(InsertionPosition position, PhotoTrackPtr& track)
{
    const auto motion_model = motionModel();
    const float aspectRatio = motion_model ? motion_model->aspectRatio() : 1.0f;
    KeyFramePtr first_key_frame;
    KeyFramePtr last_key_frame;
    findSelectionKeyFrames(first_key_frame, last_key_frame);

    KeyFramePtr keyFrame;
    MotionPathPtr motionPath;
    switch (position) {
    case INSERT_BEFORE:
        keyFrame = first_key_frame;
        motionPath = motionPathOf(keyFrame);
        break;
    case INSERT_AFTER:
        keyFrame = last_key_frame;
        motionPath = motionPathOf(keyFrame);
        // After a path's last key frame nothing needs cutting, so the search moves to the next
        // path and its first key frame. With A holding k1, k2, k3 and B following, k3 yields B
        // unsplit, while k2 is left to the split below.
        if (motionPath && keyFrame == motionPath->lastKeyFrame()) {
            const auto holder = m_document_model->photoTrackForSequenceClip(motionPath);
            motionPath =
                holder ? std::dynamic_pointer_cast<NewMotionPath>(holder->sequenceClipAfter(motionPath)) : nullptr;
            // At the end of the track, or before a clip that is not a motion path, both pointers
            // become null and the selected sequence clips decide below.
            keyFrame = motionPath ? motionPath->firstKeyFrame() : nullptr;
        }
        break;
    default:
        DoThrowCheck(false);
    }

    track = motionPath ? m_document_model->photoTrackForSequenceClip(motionPath) : nullptr;
    ClipPtr result;
    if (!track) {
        track = targetPhotoTrack();
    } else {
        // A key frame that is not a motion endpoint is not used as a cut. The clip after the path
        // is taken instead, and clearing keyFrame keeps the split below from running.
        if (keyFrame && !keyFrame->isMotionEndpoint()) {
            motionPath = std::dynamic_pointer_cast<NewMotionPath>(track->sequenceClipAfter(motionPath));
            keyFrame = nullptr;
        }
        // The first key frame needs no split, since going in front of the whole path already puts
        // the paste there.
        if (motionPath && keyFrame && keyFrame != motionPath->firstKeyFrame()) {
            track->splitMotionPath(motionPath, keyFrame, aspectRatio, newDefaultTransition());
            // After the split the part to paste in front of is the clip that now follows
            // motionPath, so it is looked up again.
            motionPath = std::dynamic_pointer_cast<NewMotionPath>(track->sequenceClipAfter(motionPath));
        }
        result = motionPath;
    }
    if (result)
        return result;

    // Reached when the key frames gave no clip, either because none led to a path or because no
    // motion path follows.
    ClipPtr first_clip;
    ClipPtr last_clip;
    findSelectionSequenceClips(first_clip, last_clip);
    if (position == INSERT_BEFORE) {
        result = first_clip;
    } else if (last_clip) {
        const auto holder = m_document_model->photoTrackForSequenceClip(last_clip);
        // Null when the last selected clip ends its track; the paste then goes to the end of
        // `track`.
        result = holder ? holder->sequenceClipAfter(last_clip) : nullptr;
    }
    // The clips are inserted before the result on its own track.
    if (result && !isTrackOfClip(track, result))
        track = m_document_model->photoTrackForSequenceClip(result);
    return result;
}

// Each kind of content has its own block, run in a fixed order within one change bracket. A block
// reads the selection to find its place, inserts, and only then replaces the selection with what
// it pasted. A later block therefore sees the selection an earlier one left, and the last block
// that gets as far as selecting determines the final selection.
void Selection::pasteDataWithPosition(InsertionPosition position, const Orbel::Foundation::Data& data)
{
    if (position != INSERT_AFTER && position != INSERT_BEFORE)
        DoThrowCheck(false);
    // Decoded before the bracket opens, so an exception here leaves the document and the selection
    // as they were.
    const PasteboardContents contents = readPasteboardContents(data);
    const auto motion_model = motionModel();
    const float documentAspectRatio = motion_model ? motion_model->aspectRatio() : 1.0f;

    inChangeBracket(*this, [&] {
        KeyFramePtr first_key_frame;
        KeyFramePtr last_key_frame;
        findSelectionKeyFrames(first_key_frame, last_key_frame);

        // Key frames need a selected key frame to show which path receives them; without one they
        // are not pasted.
        if (!contents.keyFrames.empty() && first_key_frame) {
            MotionPathPtr target;
            KeyFramePtr anchor;
            if (position == INSERT_AFTER) {
                DoThrowCheck(last_key_frame != NULL);
                target = motionPathOf(last_key_frame);
                // The key frame after the last selected one, fetched before inserting, because
                // afterwards the neighbour would be a pasted key frame.
                anchor = target ? target->keyFrameAfter(last_key_frame) : nullptr;
            } else {
                target = motionPathOf(first_key_frame);
                anchor = first_key_frame;
            }
            if (target) {
                // The anchor is the same for all of them, which keeps the pasted key frames in
                // their pasteboard order.
                for (const auto& keyFrame : contents.keyFrames)
                    target->insertKeyFrame(keyFrame, anchor);
                removeAllSelections();
                for (const auto& keyFrame : contents.keyFrames)
                    m_key_frames.addItem(keyFrame);
            }
        }

        if (!contents.sequenceClips.empty()) {
            PhotoTrackPtr track;
            const auto reference = findReferenceSequenceClip(position, track);
            if (track) {
                // Sequence clips are selected through their segments, so those of each clip are
                // gathered while inserting and selected once the placeholder is gone.
                std::vector<SegmentPtr> pasted;
                SequenceInsertion insertion(track, reference, documentAspectRatio);
                for (const auto& clip : contents.sequenceClips) {
                    insertion.insert(clip, newDefaultTransition());
                    for (const auto& segment : clip->segments())
                        pasted.push_back(segment);
                }
                insertion.finish();
                removeAllSelections();
                for (const auto& segment : pasted)
                    m_segments.addItem(segment);
            }
        }

        if (!contents.paths.empty()) {
            PhotoTrackPtr track;
            const auto reference = findReferenceSequenceClip(position, track);
            if (track) {
                std::vector<SegmentPtr> pasted;
                SequenceInsertion insertion(track, reference, documentAspectRatio);
                MotionPathPtr current;
                std::uint32_t currentId = 0;
                TransitionPtr pending;
                // Closes the path being built: inserts it, notes its first segment for the
                // selection, and clears both the path and its transition so that the next path
                // inherits neither. Needs a non-null `current`.
                const auto finishPath = [&] {
                    // Attaches the picture to the path: container, media references, notification.
                    current->setImageSource(current->imageSource());
                    insertion.insert(current, pending ? pending : newDefaultTransition());
                    pasted.push_back(current->firstSegment());
                    pending = nullptr;
                    current = nullptr;
                };
                for (const auto& descriptor : contents.paths) {
                    // Only neighbouring descriptors join, and only if both id and picture match.
                    // With one picture throughout, the ids 4, 4, 7, 4 give three paths: the first
                    // two together, then 7, then 4 alone. The initial id does not matter, because
                    // `current` is tested first.
                    const bool samePath = current && descriptor->m_motion_path_id == currentId
                        && AreImageSourcesEqual(current->imageSource(), descriptor->m_image_source);
                    if (!samePath) {
                        // Must come before `current` is replaced, or the finished path would never
                        // reach the track.
                        if (current)
                            finishPath();
                        current = NewMotionPath::newMotionPath({}, descriptor->m_image_source, insertion.aspectRatio());
                        currentId = descriptor->m_motion_path_id;
                    }
                    current->addKeyFrame(descriptor->m_key_frame);
                    // The last transition given within a path wins; a descriptor without one
                    // leaves the earlier choice in place.
                    if (descriptor->m_transition)
                        pending = descriptor->m_transition;
                }
                // The loop closes a path only when another begins, so the final one is closed
                // here.
                if (current)
                    finishPath();
                insertion.finish();
                removeAllSelections();
                for (const auto& segment : pasted)
                    m_segments.addItem(segment);
                if (const auto trackClip = track->clipContainer())
                    trackClip->changeAspectRatio(trackClip->aspectRatio());
            }
        }

        if (!contents.objectClips.empty()) {
            std::vector<ObjectClipPtr> pasted;
            for (const auto& descriptor : contents.objectClips) {
                // Descriptors whose clip is of another type are skipped, and the rest are still
                // pasted.
                const auto clip = std::dynamic_pointer_cast<Orbel::MotionFramework::NewObjectClip>(descriptor->m_clip);
                if (!clip)
                    continue;
                // Asked separately for each clip, after the earlier ones have been added, so clips
                // of one paste may land on different tracks.
                const auto track =
                    targetObjectTrackForTime(descriptor->m_start_time.seconds(), clip->duration().seconds());
                if (!track || !track->compositedClip())
                    continue;
                track->compositedClip()->addClip(clip, Orbel::geometry::Rectangle(0, 0, 1, 1),
                                                 Orbel::MotionFramework::MEDIA_TIME_ZERO);
                // The clip enters its container at time zero and is moved to its recorded start
                // only once it is there.
                clip->setObjectClipStartTime(descriptor->m_start_time);
                pasted.push_back(clip);
            }
            // Runs even if no clip found a track, in which case the selection ends up empty.
            removeAllSelections();
            for (const auto& clip : pasted)
                m_object_clips.addItem(clip);
        }

        if (!contents.audioClips.empty()) {
            std::vector<AudioClipPtr> pasted;
            for (const auto& descriptor : contents.audioClips) {
                const auto clip = std::dynamic_pointer_cast<Orbel::MotionFramework::NewAudioClip>(descriptor->m_clip);
                if (!clip)
                    continue;
                const auto track =
                    targetAudioTrackForTime(descriptor->m_start_time.seconds(), clip->duration().seconds());
                if (!track || !track->compositedClip())
                    continue;
                // The same sequence as for object clips, but with a rectangle of zero size.
                track->compositedClip()->addClip(clip, Orbel::geometry::Rectangle(0, 0, 0, 0),
                                                 Orbel::MotionFramework::MEDIA_TIME_ZERO);
                clip->setAudioClipStartTime(descriptor->m_start_time);
                pasted.push_back(clip);
            }
            removeAllSelections();
            for (const auto& clip : pasted)
                m_audio_clips.addItem(clip);
        }

        if (!contents.tracks.empty()) {
            const auto all = m_document_model->allTracks();
            // Without selected tracks the whole list stands in, so "before" means ahead of the
            // first track and "after" means behind the last.
            const auto references = m_tracks.firstItem() ? m_tracks.sortedItems() : all;
            TrackPtr reference;
            if (!references.empty()) {
                if (position == INSERT_BEFORE) {
                    reference = references.front();
                } else {
                    const auto found = std::find(all.begin(), all.end(), references.back());
                    // With tracks A, B, C and A, B selected, pasting after gives C as reference.
                    // If C is selected there is no next track and the reference stays null.
                    if (found != all.end() && std::next(found) != all.end())
                        reference = *std::next(found);
                }
            }
            std::vector<TrackPtr> pasted;
            for (const auto& descriptor : contents.tracks) {
                // The descriptor carries a track clip while the selection holds document tracks,
                // so one is made from the clip for selecting later.
                pasted.push_back(DocumentTrack::createFromTrackClip(descriptor->m_track));
                m_document_model->insertTrack(descriptor->m_track, descriptor->m_frame,
                                              descriptor->m_start_time.seconds(), reference);
            }
            removeAllSelections();
            for (const auto& track : pasted)
                m_tracks.addItem(track);
        }
    });
}
