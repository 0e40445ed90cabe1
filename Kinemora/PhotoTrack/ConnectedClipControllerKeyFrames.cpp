// The controller's key frames and segments: numbered across the sequence, placed on the track's time, and
// their timing changed with the transitions around their clip kept within limits.
#include "Kinemora/PhotoTrack/ConnectedClipController.h"

#include "Kinemora/PhotoTrack/KeyFrameNumbering.h"
#include "Kinemora/PhotoTrack/PhotoTrackChecks.h"
#include "Kinemora/PhotoTrack/TrackWalk.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"

namespace Orbel::MotionFramework {

namespace {

// The sequence's clips, each required to be set.
std::vector<std::shared_ptr<NewClip>> setClips(const std::vector<Connector>& sequence,
                                               const PhotoTrackChecks::Check& check)
{
    // The check runs on every connector before the caller sees the first clip, so an unset clip is
    // caught even when the wanted segment lies ahead of it.
    std::vector<std::shared_ptr<NewClip>> clips;
    for (const auto& connector : sequence) {
        const auto& sequence_clip = connector.clip;
        PhotoTrackChecks::require(sequence_clip != NULL, check);
        clips.push_back(sequence_clip);
    }
    return clips;
}

} // namespace

unsigned int ConnectedClipController::absoluteKeyFrameCount() const
{
    return static_cast<unsigned int>(keyFrameNumbering(m_track_clip)->keyFrames.size());
}

// The lookup goes by the key frame's address, so an equal copy of a numbered key frame gives
// NOT_FOUND.
unsigned int ConnectedClipController::absoluteIndexOfKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame) const
{
    const auto numbering = keyFrameNumbering(m_track_clip);
    const auto found = numbering->numbers.find(keyFrame.get());
    return found == numbering->numbers.end() ? NOT_FOUND : found->second;
}

// The numbering holds its key frames weakly, so the result is null for an index at or past the
// count and also for a key frame that no longer exists.
std::shared_ptr<KeyFrame> ConnectedClipController::keyFrameAtAbsoluteIndex(unsigned int index) const
{
    const auto numbering = keyFrameNumbering(m_track_clip);
    return index < numbering->keyFrames.size() ? numbering->keyFrames[index].lock() : nullptr;
}

// Adds the key frame's offset within its path to the path's start on the track: a path starting at
// 4 s with 1.5 s up to the key frame gives 5.5. A key frame whose container is not a motion path
// gives 0, which callers cannot tell from one at the very start.
float ConnectedClipController::keyFrameAbsoluteTime(const std::shared_ptr<KeyFrame>& keyFrame) const
{
    const auto path = std::dynamic_pointer_cast<NewMotionPath>(keyFrame->keyFrameContainer());
    if (!path)
        return 0;
    return startTimeForClip(path) + path->durationToKeyFrame(keyFrame).seconds();
}

std::list<std::shared_ptr<Segment>> ConnectedClipController::segments() const
{
    std::list<std::shared_ptr<Segment>> all;
    for (const auto& clip : setClips(clipConnectors(), PhotoTrackChecks::SegmentsHaveClip))
        all.splice(all.end(), clip->segments());
    return all;
}

unsigned int ConnectedClipController::segmentCount() const
{
    unsigned int count = 0;
    for (const auto& clip : setClips(clipConnectors(), PhotoTrackChecks::SegmentCountHasClip))
        count += static_cast<unsigned int>(clip->segments().size());
    return count;
}

// Numbers run on from clip to clip, in the same order as segments(): after a clip with two
// segments, the second segment of the next clip has index 3. Segments are matched with isEqual,
// not by pointer.
unsigned int ConnectedClipController::indexOfSegment(const std::shared_ptr<Segment>& segment) const
{
    unsigned int index = 0;
    for (const auto& clip : setClips(clipConnectors(), PhotoTrackChecks::SegmentIndexHasClip))
        for (const auto& own : clip->segments()) {
            if (own->isEqual(segment))
                return index;
            ++index;
        }
    return NOT_FOUND;
}

std::shared_ptr<Segment> ConnectedClipController::segmentAtIndex(unsigned int index) const
{
    for (const auto& clip : setClips(clipConnectors(), PhotoTrackChecks::SegmentAtIndexHasClip)) {
        const auto own = clip->segments();
        if (index < own.size())
            return *std::next(own.begin(), index);
        // Makes the index relative to the next clip: index 3 after a clip of two segments becomes
        // 1, the second segment of the clip that follows. An index past the end of the sequence
        // leaves the loop and gives null.
        index -= static_cast<unsigned int>(own.size());
    }
    return nullptr;
}

// Starts from the clip's own start and adds the pause and motion of each segment ahead of the
// wanted one. In a clip at 10 s whose first path pauses for 1 s and moves for 2 s, the second path
// starts at 13 s.
float ConnectedClipController::startTimeForSegment(const std::shared_ptr<Segment>& segment) const
{
    const auto& clip = segment->clip();
    float time = startTimeForClip(clip);
    for (const auto& own : clip->segments()) {
        if (own->isEqual(segment))
            return time;
        const auto path = std::dynamic_pointer_cast<Path>(own);
        // Only the segments ahead of the wanted one have to be paths, because only their durations
        // are added.
        PhotoTrackChecks::require(path != NULL, PhotoTrackChecks::EarlierSegmentIsPath);
        time += path->pauseBeforeDuration().seconds() + path->motionDuration().seconds();
    }
    // Reached when the clip does not list the segment, which includes a clip without segments.
    PhotoTrackChecks::require(false, PhotoTrackChecks::SegmentIsInClip);
    return time;
}

std::shared_ptr<Segment> ConnectedClipController::firstSegmentAtTime(float time) const
{
    const auto own = segmentsOfFirstClipAt(time, PhotoTrackChecks::FirstSegmentClip);
    if (own.empty())
        return nullptr;
    auto candidate = own.back();
    for (const auto& segment : own) {
        if (startTimeForSegment(segment) <= time)
            return candidate;
        candidate = segment;
    }
    return nullptr;
}

std::shared_ptr<Segment> ConnectedClipController::lastSegmentAtTime(float time) const
{
    const auto own = segmentsOfFirstClipAt(time, PhotoTrackChecks::LastSegmentClip);
    if (own.empty())
        return nullptr;
    auto candidate = own.front();
    for (const auto& segment : own) {
        if (startTimeForSegment(segment) + segment->duration().seconds() > time)
            return candidate;
        candidate = segment;
    }
    return nullptr;
}

// Only the first of the clips found at the time counts, even if there are more. No clip at the
// time gives an empty list; a first clip that is unset fails the caller's own check.
std::list<std::shared_ptr<Segment>>
ConnectedClipController::segmentsOfFirstClipAt(float time, const PhotoTrackChecks::Check& check) const
{
    const auto clips = clipsAtTime(time);
    if (clips.empty())
        return {};
    const auto& sequence_clip = clips.front();
    PhotoTrackChecks::require(sequence_clip != NULL, check);
    return sequence_clip->segments();
}

void ConnectedClipController::setMotionDurationForMotionPath(const std::shared_ptr<NewMotionPath>& motionPath,
                                                             const std::shared_ptr<KeyFrame>& keyFrame, float duration)
{
    // Read before anything is written, so that the hold can be put back if setting the motion
    // alters it.
    const MediaTime hold = keyFrame->holdDuration();
    const float total = motionPath->totalDuration().seconds();
    // The transitions are checked against the length the clip is about to have, before the key
    // frame changes: with a total of 5 s, taking the motion from 2 s to 3 s checks for 6 s.
    checkTransitionsForClip(motionPath, total + (duration - keyFrame->motionDuration().seconds()));
    if (keyFrame->motionDuration() != MediaTime(duration))
        keyFrame->setMotionDuration(MediaTime(duration));
    if (keyFrame->holdDuration() != hold)
        keyFrame->setHoldDuration(hold);
}

void ConnectedClipController::setHoldDurationForMotionPath(const std::shared_ptr<NewMotionPath>& motionPath,
                                                           const std::shared_ptr<KeyFrame>& keyFrame, float duration)
{
    const MediaTime motion = keyFrame->motionDuration();
    const float total = motionPath->totalDuration().seconds();
    checkTransitionsForClip(motionPath, total + (duration - keyFrame->holdDuration().seconds()));
    // The motion is put back before the hold is written, so the requested hold is the last value
    // stored and no motion change can follow it.
    if (keyFrame->motionDuration() != motion)
        keyFrame->setMotionDuration(motion);
    if (keyFrame->holdDuration() != MediaTime(duration))
        keyFrame->setHoldDuration(MediaTime(duration));
}

void ConnectedClipController::setIsMotionEndpointForMotionPath(const std::shared_ptr<NewMotionPath>& motionPath,
                                                               const std::shared_ptr<KeyFrame>& keyFrame, bool value)
{
    // These two checks come before the test for an unchanged value, so passing false for the first
    // or last key frame fails whatever its present state.
    PhotoTrackChecks::require(value || keyFrame != motionPath->firstKeyFrame(),
                              PhotoTrackChecks::FirstKeyFrameStaysEndpoint);
    PhotoTrackChecks::require(value || keyFrame != motionPath->lastKeyFrame(),
                              PhotoTrackChecks::LastKeyFrameStaysEndpoint);
    if (value == keyFrame->isMotionEndpoint())
        return;
    // Switching an endpoint off takes its motion and hold out of the clip's length, so the
    // transitions must fit the shorter clip first: 6 s in total with 2 s of motion and 1 s of hold
    // leaves 3 s. Switching one on makes no such check.
    if (!value)
        checkTransitionsForClip(motionPath,
                                motionPath->totalDuration().seconds()
                                    - (keyFrame->motionDuration().seconds() + keyFrame->holdDuration().seconds()));
    keyFrame->setIsMotionEndpoint(value);
}

} // namespace Orbel::MotionFramework
