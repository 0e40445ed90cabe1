// Where the selection begins and ends: its first and last key frame and sequence clip, and its time span.
#include <algorithm>
#include <cfloat>
#include <cstdint>

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/SegmentConversions.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/Exception.h"

namespace {

using Orbel::MotionFramework::NewMotionPath;
using PhotoTrackPtr = boost::shared_ptr<PhotoDocumentTrack>;

// Track handles compare by the track they stand for.
bool sameTrack(const PhotoTrackPtr& a, const PhotoTrackPtr& b)
{
    // Both handles are converted to DocumentTrack handles first, so the comparison used is the one
    // for the base type.
    return boost::shared_ptr<DocumentTrack>(a) == boost::shared_ptr<DocumentTrack>(b);
}

// The lowest and highest index met, in signed 32-bit terms as the track's indexes are compared.
struct IndexSpan {
    // The start values lie outside the expected indexes, so the first index recorded replaces
    // them: after 4, 2 and 7 the span is 2 to 7. They also serve as the marks for "nothing
    // recorded", which hasLowest() and hasHighest() test.
    std::int32_t lowest = 0x7fffffff;
    std::int32_t highest = -1;

    void lower(unsigned int index)
    {
        // An item the track does not know must not count, or the NOT_FOUND value would be taken
        // for an index and looked up later.
        if (index != Orbel::MotionFramework::NOT_FOUND)
            lowest = std::min(lowest, static_cast<std::int32_t>(index));
    }
    void raise(unsigned int index)
    {
        if (index != Orbel::MotionFramework::NOT_FOUND)
            highest = std::max(highest, static_cast<std::int32_t>(index));
    }
    // For an item that is both a possible beginning and a possible end; items with separate ends
    // call lower() and raise() themselves.
    void both(unsigned int index)
    {
        lower(index);
        raise(index);
    }
    bool hasLowest() const { return lowest != 0x7fffffff; }
    bool hasHighest() const { return highest != -1; }
};

// Walks the selected transitions on the first one's photo track, handing `use` the sequence clip
// before each transition and the one after it; returns that track.
template <typename Transitions, typename Use>
PhotoTrackPtr walkTransitions(const Selection& selection, const Selection::TransitionPtr& anchor,
                              const Transitions& transitions, Use use)
{
    const auto& model = selection.documentModel();
    // The anchor's track is the one the other transitions are held against.
    const PhotoTrackPtr photo_track = model->photoTrackForSequenceClip(selection.sequenceClipForTransition(anchor));
    for (const auto& transition : transitions) {
        const auto sequence_clip = selection.sequenceClipForTransition(transition);
        if (!sequence_clip)
            continue; // on no photo track
        // Indexes from two tracks cannot be compared, so the span built by the callback has a
        // meaning only if all the transitions share this track.
        ORBEL_FAILED_CHECK(ORBEL_SOURCE_NAME, __LINE__,
                           sameTrack(model->photoTrackForSequenceClip(sequence_clip), photo_track),
                           "documentModel()->photoTrackForSequenceClip(sequence_clip) == photo_track");
        // Without a photo track the next clip is null too, so that case ends up at the check below
        // along with a transition that has no clip after it.
        const auto next_sequence_clip = photo_track ? photo_track->sequenceClipAfter(sequence_clip) : nullptr;
        DoThrowCheck(next_sequence_clip != NULL);
        use(photo_track, sequence_clip, next_sequence_clip);
    }
    // The caller needs this same track to turn the collected indexes back into items.
    return photo_track;
}

} // namespace

// Collects the lowest and highest absolute index on one photo track, then looks up the key frames
// at those two indexes. One branch runs, for key frames, segments or transitions in that order;
// for other kinds both results are null. The two ends are kept apart, so one may be found without
// the other.
void Selection::findSelectionKeyFrames(KeyFramePtr& first, KeyFramePtr& last) const
{
    // Cleared first, so a caller that reuses its variables does not keep key frames from an
    // earlier call.
    first.reset();
    last.reset();
    PhotoTrackPtr photo_track;
    IndexSpan span;
    if (const auto& anchor = m_key_frames.firstItem()) {
        photo_track = m_document_model->photoTrackForSequenceClip(motionPathOf(anchor));
        for (const auto& key_frame : m_key_frames.items()) {
            ORBEL_FAILED_CHECK(
                ORBEL_SOURCE_NAME, __LINE__,
                sameTrack(m_document_model->photoTrackForSequenceClip(motionPathOf(key_frame)), photo_track),
                "documentModel()->photoTrackForSequenceClip(key_frame->keyFrameContainer()) == photo_track");
            if (photo_track)
                span.both(photo_track->absoluteIndexOfKeyFrame(key_frame));
        }
    } else if (m_segments.firstItem()) {
        // Segments are reduced to the paths they belong to, because it is the path that knows its
        // start and end key frames. The resulting set may be empty, hence the test before its
        // first element is read.
        const auto paths = SegmentSetToPathSet(m_segments.items());
        if (!paths.empty())
            photo_track = m_document_model->photoTrackForSequenceClip((*paths.begin())->motionPath);
        for (const auto& path : paths) {
            ORBEL_FAILED_CHECK(ORBEL_SOURCE_NAME, __LINE__,
                               sameTrack(m_document_model->photoTrackForSequenceClip(path->motionPath), photo_track),
                               "documentModel()->photoTrackForSequenceClip(path->motionPath()) == photo_track");
            if (photo_track) {
                // A path begins at its start key frame and ends at its end key frame, so each
                // moves one side of the span. Paths running from key frame 2 to 3 and from 3 to 4
                // give 2 and 4.
                span.lower(photo_track->absoluteIndexOfKeyFrame(path->startKeyFrame));
                span.raise(photo_track->absoluteIndexOfKeyFrame(path->endKeyFrame()));
            }
        }
    } else if (const auto& anchor_transition = m_transitions.firstItem()) {
        photo_track =
            walkTransitions(*this, anchor_transition, m_transitions.items(),
                            [&](const PhotoTrackPtr& track, const ClipPtr& before, const ClipPtr& after) {
                                const auto earlier = std::dynamic_pointer_cast<NewMotionPath>(before);
                                const auto later = std::dynamic_pointer_cast<NewMotionPath>(after);
                                // Key frames are needed on both sides of the transition; back()
                                // and front() must not be called on an empty list.
                                if (!earlier || !later || earlier->keyFrames().empty() || later->keyFrames().empty())
                                    return;
                                // A transition lies between the last key frame of the clip before
                                // it and the first of the clip after it. If those have the indexes
                                // 4 and 5, the span becomes 4 to 5.
                                span.lower(track->absoluteIndexOfKeyFrame(earlier->keyFrames().back()));
                                span.raise(track->absoluteIndexOfKeyFrame(later->keyFrames().front()));
                            });
    }
    if (span.hasLowest()) {
        // The index has a meaning only on the track it was taken from, so a recorded index without
        // a track is an error.
        DoThrowCheck(photo_track != NULL);
        first = photo_track->keyFrameAtAbsoluteIndex(static_cast<unsigned int>(span.lowest));
    }
    if (span.hasHighest()) {
        DoThrowCheck(photo_track != NULL);
        last = photo_track->keyFrameAtAbsoluteIndex(static_cast<unsigned int>(span.highest));
    }
}

// Works like findSelectionKeyFrames(), but with the indexes of clips on the track in place of
// those of key frames.
void Selection::findSelectionSequenceClips(ClipPtr& first, ClipPtr& last) const
{
    first.reset();
    last.reset();
    PhotoTrackPtr photo_track;
    IndexSpan span;
    if (const auto& anchor = m_key_frames.firstItem()) {
        const auto motion_path = motionPathOf(anchor);
        photo_track = m_document_model->photoTrackForSequenceClip(motion_path);
        if (photo_track && motion_path)
            span.both(photo_track->indexOfSequenceClip(motion_path));
    } else if (const auto& anchor_segment = m_segments.firstItem()) {
        photo_track = m_document_model->photoTrackForSequenceClip(anchor_segment->clip());
        for (const auto& segment : m_segments.items()) {
            const auto& sequence_clip = segment->clip();
            ORBEL_FAILED_CHECK(ORBEL_SOURCE_NAME, __LINE__,
                               sameTrack(m_document_model->photoTrackForSequenceClip(sequence_clip), photo_track),
                               "documentModel()->photoTrackForSequenceClip(sequence_clip) == photo_track");
            // A clip is taken whole, whichever of its segments is selected. Segments in clips 1
            // and 3 give these two clips; two segments of clip 3 give clip 3 for both results.
            if (photo_track)
                span.both(photo_track->indexOfSequenceClip(sequence_clip));
        }
    } else if (const auto& anchor_transition = m_transitions.firstItem()) {
        photo_track = walkTransitions(*this, anchor_transition, m_transitions.items(),
                                      [&](const PhotoTrackPtr& track, const ClipPtr& before, const ClipPtr& after) {
                                          // One transition between clips 2 and 3 gives 2 as the
                                          // first and 3 as the last.
                                          span.lower(track->indexOfSequenceClip(before));
                                          span.raise(track->indexOfSequenceClip(after));
                                      });
    }
    if (span.hasLowest()) {
        DoThrowCheck(photo_track != NULL);
        first = photo_track->sequenceClipAtIndex(static_cast<unsigned int>(span.lowest));
    }
    if (span.hasHighest()) {
        DoThrowCheck(photo_track != NULL);
        last = photo_track->sequenceClipAtIndex(static_cast<unsigned int>(span.highest));
    }
}

// Fills in both ends of the span, in seconds. Key frames, segments and transitions come in through
// findSelectionKeyFrames(), while object and audio clips bring their own times. Tracks, photo
// layouts and markers add nothing, so they end in the fallback values at the bottom.
void Selection::findSelectionTimeStart(float& start, float& end) const
{
    // Turned-round extremes, so the first time added wins both min and max. The flags record
    // whether a time was added, since the two ends can be set independently.
    start = FLT_MAX;
    end = -FLT_MAX;
    bool hasStart = false, hasEnd = false;
    const auto addStart = [&](float time) {
        start = std::min(start, time);
        hasStart = true;
    };
    const auto addEnd = [&](float time) {
        end = std::max(end, time);
        hasEnd = true;
    };
    KeyFramePtr first, last;
    findSelectionKeyFrames(first, last);
    if (first)
        if (const auto track = m_document_model->photoTrackForSequenceClip(motionPathOf(first)))
            addStart(track->keyFrameAbsoluteTime(first));
    if (last)
        if (const auto track = m_document_model->photoTrackForSequenceClip(motionPathOf(last)))
            addEnd(track->keyFrameAbsoluteTime(last) + last->holdDuration().seconds()
                   + last->motionDuration().seconds());
    // All the items are visited, because the clip that starts first need not be the one that ends
    // last.
    if (m_object_clips.firstItem())
        for (const auto& clip : m_object_clips.items()) {
            addStart(clip->objectClipStartTime().seconds());
            addEnd(clip->objectClipEndTime().seconds());
        }
    if (m_audio_clips.firstItem())
        for (const auto& clip : m_audio_clips.items()) {
            addStart(clip->audioClipStartTime().seconds());
            addEnd(clip->audioClipEndTime().seconds());
        }
    if (!hasStart)
        start = FLT_MIN;
    // Marks an end that nothing has set; findSelectionEndTime() tests for exactly this value, so
    // the two must change together.
    if (!hasEnd)
        end = FLT_MAX;
}

Orbel::MotionFramework::MediaTime Selection::findSelectionStartTime() const
{
    float start = 0, end = 0;
    findSelectionTimeStart(start, end);
    // A start before zero is reported as zero, for example -0.5 as 0.
    return start < 0 ? 0.0f : start;
}

Orbel::MotionFramework::MediaTime Selection::findSelectionEndTime() const
{
    float start = 0, end = 0;
    findSelectionTimeStart(start, end);
    // An unset end becomes zero, so callers do not get to see the FLT_MAX mark.
    return end == FLT_MAX ? 0.0f : end;
}
