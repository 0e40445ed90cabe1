// The tracks that receive new material, and the time span of the selection.
#include <algorithm>

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/DocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

namespace {

using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewClip;

// New clips may touch the clips already there: the wanted span is shrunk by this much at each end.
constexpr float OverlapTolerance = 0.000001f;

// Whether one of the clips of the track overlaps low to high. A clip that ends before it starts covers
// nothing.
template <typename Clips>
bool collides(const Orbel::MotionFramework::NewCompositedClip& track, const Clips& clips, float low, float high)
{
    // The track gives the start and the clip gives the length, so both ends are in track time.
    for (const auto& clip : clips) {
        const float clipStart = track.startTimeForClip(clip).seconds();
        const float clipEnd = clipStart + clip->duration().seconds();
        if (clipEnd < clipStart)
            continue;
        // Either the clip starts inside the span, or it starts before it and reaches into it. For
        // a wanted span of 2 to 5, shrunk to 2.000001 to 4.999999, a clip from 1 to 3 collides,
        // while clips from 0 to 2 and from 5 to 6 do not.
        if ((clipStart >= low && clipStart <= high) || (clipStart <= low && clipEnd >= low))
            return true;
    }
    return false;
}

// The first selected track of the kind, else the first existing track of the kind free from start to
// start + duration, else a new one.
template <typename Kind, typename AsKind, typename ClipsOf, typename AddTrack>
boost::shared_ptr<Kind> targetTrackForTime(const std::vector<boost::shared_ptr<DocumentTrack>>& selected,
                                           const std::vector<boost::shared_ptr<Kind>>& existing, float start,
                                           float duration, AsKind asKind, ClipsOf clipsOf, AddTrack addTrack)
{
    // A selected track of the right kind wins without a look at its clips, so it is returned even
    // if the span is taken. The conversion gives null for tracks of another kind, which are passed
    // over.
    for (const auto& track : selected)
        if (auto typed = asKind(*track))
            return typed;
    const float low = start + OverlapTolerance;
    // Keeps the span from turning round when the duration is shorter than the two tolerances. With
    // start 3 and duration 0 the end would be 2.999999, below the low of 3.000001, so it is raised
    // to the low.
    const float high = std::max(low, start + duration - OverlapTolerance);
    // A track without a composited clip cannot be asked for clip times, so it is passed over
    // rather than taken as free.
    for (const auto& track : existing)
        if (track->compositedClip() && !collides(*track->compositedClip(), clipsOf(*track), low, high))
            return track;
    return addTrack();
}

} // namespace

// Tries the selected tracks, then the first selected photo layout, then the document's first photo
// track, and adds a new track as the last resort, so a call may change the document.
boost::shared_ptr<PhotoDocumentTrack> Selection::targetPhotoTrack()
{
    // If tracks are selected but none is a photo track, the loop runs out and the document's first
    // photo track is used; the layouts are not asked in that case.
    if (m_tracks.firstItem()) {
        for (const auto& track : m_tracks.sortedItems())
            if (track->isPhotoTrack())
                return track->photoTrack();
    } else if (const auto& layout = m_photo_layouts.firstItem()) {
        return layout->track.lock();
    }
    if (auto first = m_document_model->firstPhotoTrack())
        return first;
    return m_document_model->addPhotoTrack();
}

// Prefers the first selected audio track in sorted order, then the document's first one, and adds
// a track if there is none. No time span is considered here; targetAudioTrackForTime() does that.
boost::shared_ptr<AudioDocumentTrack> Selection::targetAudioTrack()
{
    if (m_tracks.firstItem())
        for (const auto& track : m_tracks.sortedItems())
            if (track->isAudioTrack())
                return track->audioTrack();
    const auto tracks = m_document_model->allAudioTracks();
    if (!tracks.empty())
        return tracks.front();
    return m_document_model->addAudioTrack();
}

boost::shared_ptr<AudioDocumentTrack> Selection::targetAudioTrackForTime(float start, float duration)
{
    // With no track selected the list is empty, so the search goes straight on to the document's
    // tracks. Both branches must have the same type, which is why the empty vector is spelled out.
    const auto selected = m_tracks.firstItem() ? m_tracks.sortedItems() : Controller<DocumentTrack>::ItemVector();
    // The lambdas supply what differs between kinds: how to recognise a track, how to list its
    // clips and how to add one. The last runs only when neither a selected nor a free track was
    // found.
    return targetTrackForTime(
        selected, m_document_model->allAudioTracks(), start, duration,
        [](const DocumentTrack& track) { return track.audioTrack(); },
        [](const AudioDocumentTrack& track) { return track.audioClips(); },
        [this] { return m_document_model->addAudioTrack(); });
}

// Follows the same steps as targetAudioTrackForTime(), with object tracks and their clips.
boost::shared_ptr<ObjectDocumentTrack> Selection::targetObjectTrackForTime(float start, float duration)
{
    const auto selected = m_tracks.firstItem() ? m_tracks.sortedItems() : Controller<DocumentTrack>::ItemVector();
    return targetTrackForTime(
        selected, m_document_model->allObjectTracks(), start, duration,
        [](const DocumentTrack& track) { return track.objectTrack(); },
        [](const ObjectDocumentTrack& track) { return track.objectClips(); },
        [this] { return m_document_model->addObjectTrack(); });
}

// Widens one span over the selected items of each kind, in seconds. Unlike
// findSelectionTimeStart(), it counts a key frame or segment as its whole sequence clip, and it
// also takes in tracks and photo layouts.
void Selection::getSelectedTimeMinimum(float& minimum, float& maximum) const
{
    const auto motion_model = motionModel();
    // The span starts turned round, from the total duration down to 0, so the first item added
    // sets it. If nothing is added it stays so: with a duration of 20 the results are 20 and 0.
    // For the same reason the minimum does not rise above the total duration.
    float low = motion_model ? motion_model->totalDuration() : 0;
    float high = 0;
    const auto add = [&low, &high](float start, float end) {
        low = std::min(start, low);
        high = std::max(end, high);
    };
    // The start of a sequence clip on its photo track; false when it lies on none.
    const auto startOnTrack = [this](const std::shared_ptr<NewClip>& clip, float& start) {
        const auto track = clip ? m_document_model->photoTrackForSequenceClip(clip) : nullptr;
        if (!track)
            return false;
        start = track->startTimeForSequenceClip(clip);
        return true;
    };
    // Shared by the loops below and written by startOnTrack() only when it returns true, so it may
    // be read only after that.
    float start = 0;
    if (m_key_frames.firstItem())
        for (const auto& key_frame : m_key_frames.items()) {
            // A container that is not a motion path becomes null, which startOnTrack() turns down
            // before motion_path is used. A path that starts at 5 and lasts 4 adds 5 to 9,
            // whichever of its key frames is selected.
            const auto motion_path =
                std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(key_frame->keyFrameContainer());
            if (startOnTrack(motion_path, start))
                add(start, start + motion_path->totalDuration().seconds());
        }
    if (m_segments.firstItem())
        for (const auto& segment : m_segments.items())
            if (startOnTrack(segment->clip(), start))
                add(start, start + segment->clip()->duration().seconds());
    if (m_transitions.firstItem())
        for (const auto& transition : m_transitions.items()) {
            const auto sequence_clip = sequenceClipForTransition(transition);
            if (!startOnTrack(sequence_clip, start))
                continue;
            const float length = transition->duration().seconds();
            // The transition is centred on the end of the clip before it. With a clip that starts
            // at 10 and lasts 5, and a transition of length 2, the end is 10 + 5 + 1 = 16 and the
            // start 14, around the clip's end at 15.
            const float end = start + sequence_clip->duration().seconds() + 0.5f * length;
            add(end - length, end);
        }
    if (m_object_clips.firstItem())
        for (const auto& clip : m_object_clips.items())
            add(clip->objectClipStartTime().seconds(), clip->objectClipEndTime().seconds());
    if (m_audio_clips.firstItem())
        for (const auto& clip : m_audio_clips.items())
            add(clip->audioClipStartTime().seconds(), clip->audioClipEndTime().seconds());
    if (m_tracks.firstItem())
        for (const auto& track : m_tracks.items()) {
            // Both stay zero if the track has no clip container, and the track then adds the span
            // 0 to 0, which still pulls the minimum down to 0.
            MediaTime first(0), second(0);
            if (const auto container = track->clipContainer())
                container->calculateEndTime(first, second);
            // A track counts from the beginning of the film, not from its first clip.
            add(0, first.seconds());
        }
    if (m_photo_layouts.firstItem())
        for (const auto& layout : m_photo_layouts.items())
            add(layout->startTime, layout->endTime);
    minimum = low;
    maximum = high;
}
