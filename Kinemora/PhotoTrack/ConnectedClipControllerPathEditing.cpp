// The controller's motion-path edits: removing key frames and segments, stretching runs of paths,
// splitting and joining photos, and inserting blank slides, each keeping the transitions within limits.
#include "Kinemora/PhotoTrack/ConnectedClipController.h"

#include <cmath>

#include "Kinemora/PhotoTrack/CompatibleImageSources.h"
#include "Kinemora/PhotoTrack/ModifiedDuration.h"
#include "Kinemora/PhotoTrack/PhotoTrackChecks.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::MotionFramework {

namespace {

// A path with one key frame holds at least this long.
constexpr float SingleKeyFrameHold = 1;
// The shortest hold of a blank slide.
constexpr float ShortestBlankHold = 0.1f;

// Such a path has to account for its end key frame's hold as well, since no later path starts from
// that key frame.
bool endsItsClip(const Path& path)
{
    return path.endKeyFrame() == path.motionPath->lastKeyFrame();
}

// A path without an image source counts as not blank, because the cast of a null pointer is null.
bool showsBlankSlide(const NewMotionPath& motionPath)
{
    return std::dynamic_pointer_cast<BlankImageSource>(motionPath.imageSource()) != nullptr;
}

// A missing transition, as after the last clip of the track, counts as 0 s.
float seconds(const std::shared_ptr<Transition>& transition)
{
    return transition ? transition->duration().seconds() : 0;
}

} // namespace

// Before the key frame goes, its timing is handed to a neighbour, switched off, or counted as lost
// in delta, depending on its position. The transitions are thus fitted to the coming length while
// the path is still whole.
void ConnectedClipController::removeKeyFrameForMotionPath(const std::shared_ptr<KeyFrame>& keyFrame,
                                                          const std::shared_ptr<NewMotionPath>& motionPath)
{
    PhotoTrackChecks::require(motionPath->keyFrameCount() > 1, PhotoTrackChecks::RemovedKeyFrameLeavesOne);
    const unsigned int index = motionPath->indexOfKeyFrame(keyFrame);
    // A key frame that does not act as an endpoint, or is not in the path, goes straight to the
    // removal without any timing change.
    if (index != NOT_FOUND && motionPath->actsAsMotionEndpoint(index)) {
        const float hold = keyFrame->holdDuration().seconds();
        const float motion = keyFrame->motionDuration().seconds();
        const unsigned int last = motionPath->keyFrameCount() - 1;
        float delta = 0;
        if (index == 0) {
            const auto next = motionPath->keyFrameAtIndex(1);
            // Only one key frame will remain, and the clip then lasts just as long as its hold, so
            // a zero hold is raised first. With a hold of 3 s in a path of 6 s, delta is -3 and
            // the transitions are checked for 3 s.
            if (motionPath->actsAsMotionEndpoint(1) && last == 1) {
                if (next->holdDuration().seconds() == 0)
                    setHoldDurationForMotionPath(motionPath, next, SingleKeyFrameHold);
                delta = next->holdDuration().seconds() - motionPath->totalDuration().seconds();
            } else if (motionPath->actsAsMotionEndpoint(1)) {
                delta = -(hold + motion);
            } else {
                // The next key frame becomes the endpoint in place of the removed one and inherits
                // its hold, motion and easing. It must be an endpoint before it is given these
                // durations; delta stays 0, as the setters make their own checks.
                setIsMotionEndpointForMotionPath(motionPath, next, true);
                setHoldDurationForMotionPath(motionPath, next, hold);
                setMotionDurationForMotionPath(motionPath, next, motion);
                next->setEaseInEnabled(keyFrame->easeInEnabled(), keyFrame->easeIn(), keyFrame->easeOutEnabled(),
                                       keyFrame->easeOut(), true);
            }
        } else if (index < last) {
            // Switching the endpoint off already checks the transitions for the lost motion and
            // hold, so delta stays 0 here.
            setIsMotionEndpointForMotionPath(motionPath, keyFrame, false);
        } else {
            const auto previous = motionPath->keyFrameAtIndex(index - 1);
            if (motionPath->actsAsMotionEndpoint(index - 1) && index == 1) {
                if (previous->holdDuration().seconds() == 0)
                    setHoldDurationForMotionPath(motionPath, previous, SingleKeyFrameHold);
                delta = previous->holdDuration().seconds() - motionPath->totalDuration().seconds();
            } else if (motionPath->actsAsMotionEndpoint(index - 1)) {
                delta = -hold;
            } else {
                // The previous key frame becomes the path's new end and takes over the final hold,
                // so the picture still rests there as long as before.
                setIsMotionEndpointForMotionPath(motionPath, previous, true);
                setHoldDurationForMotionPath(motionPath, previous, hold);
            }
        }
        // The new length must be checked now: once the key frame is gone, the transitions could
        // already be too long for the clip.
        if (delta != 0)
            checkTransitionsForClip(motionPath, motionPath->totalDuration().seconds() + delta);
    }
    motionPath->removeKeyFrame(keyFrame, false);
}

void ConnectedClipController::removeSegment(const std::shared_ptr<Segment>& segment)
{
    const auto& clip = segment->clip();
    if (!containsClip(clip))
        return;
    // A clip cannot be left without segments, so removing its only one removes the whole clip.
    if (clip->segments().size() == 1) {
        removeClip(clip);
        return;
    }
    const auto motion_path = std::dynamic_pointer_cast<NewMotionPath>(clip);
    PhotoTrackChecks::require(motion_path != NULL, PhotoTrackChecks::SegmentClipIsMotionPath);
    const auto path = std::dynamic_pointer_cast<Path>(segment);
    PhotoTrackChecks::require(path != NULL, PhotoTrackChecks::RemovedSegmentIsPath);
    const auto group = motion_path->keyFrameGroup(path->startKeyFrame);
    if (group.empty())
        return;
    // The group's first key frame goes, except when the group ends the path: then its last stays as it is.
    const bool endsPath = group.back() == motion_path->lastKeyFrame();
    // In a group of four, key frames 0 to 2 go and the last stays when the path continues after
    // the group. When the group ends the path, 1 to 3 go and the first stays as the path's new
    // end. A group of one loses nothing.
    const std::size_t first = endsPath ? 1 : 0;
    const std::size_t end = endsPath ? group.size() : group.size() - 1;
    // Runs from the back, with i one above the index in use, so the unsigned counter never drops
    // below zero.
    for (std::size_t i = end; i > first; --i)
        removeKeyFrameForMotionPath(group[i - 1], motion_path);
}

// Scales the holds, motions and inner transitions of a run of paths by one factor, so that the run
// becomes longer or shorter by about change seconds. The paths are expected in sequence order, as
// the last one given is treated as the end of the run.
void ConnectedClipController::stretchPaths(const std::vector<std::shared_ptr<Path>>& paths, float change)
{
    if (paths.empty())
        return;
    const auto& lastGiven = paths.back();
    const auto isLastGiven = [&lastGiven](const std::shared_ptr<Path>& path) { return path->isEqual(lastGiven); };

    float total = 0;
    for (const auto& path : paths) {
        const auto& start = path->startKeyFrame;
        total += start->holdDuration().seconds() + start->motionDuration().seconds();
        if (endsItsClip(*path)) {
            // With a single key frame, start and end are the same and its hold is already in the
            // total.
            if (path->endKeyFrame() != start)
                total += path->endKeyFrame()->holdDuration().seconds();
            // Neighbouring clips overlap during a transition, so its time counts once. The
            // transition after the last given path leads out of the run and is left alone.
            if (!isLastGiven(path))
                total -= seconds(transitionForClip(path->motionPath));
        }
    }
    // Two clips of 5 s with a 1 s transition between them make 9 s; a change of 4.5 s gives a
    // factor of 1.5.
    const float factor = (total + change) / total;
    // A run without length cannot be scaled: nothing changes rather than storing non-numbers.
    if (!(total > 0) || !std::isfinite(total) || !std::isfinite(factor))
        return;

    // Holds the duration the transition is to have after the stretch, already scaled, not its
    // former one.
    struct HeldTransition {
        std::shared_ptr<NewMotionPath> clip;
        float duration;
    };
    std::vector<HeldTransition> held;
    for (const auto& path : paths) {
        if (!endsItsClip(*path) || isLastGiven(path))
            continue;
        const auto transition = transitionForClip(path->motionPath);
        if (!transition)
            continue;
        const float duration = transition->duration().seconds();
        held.push_back({path->motionPath, ModifiedDuration(duration, factor * duration, 0.01f, 0.1f, 0).seconds()});
        // At zero length the transition cannot be cut by the checks that each duration setter
        // makes while the clips are only partly scaled.
        setTransitionDurationForClip(path->motionPath, 0);
    }

    for (const auto& path : paths) {
        const auto& motionPath = path->motionPath;
        const auto& start = path->startKeyFrame;
        // Hold and motion are both read before the setters below change the key frame, so each is
        // scaled from its old value.
        const float hold = start->holdDuration().seconds();
        const float motion = start->motionDuration().seconds();
        const float scaledHold = factor * hold;
        const float newHold = showsBlankSlide(*motionPath)
            ? ModifiedDuration(hold, scaledHold, 0.1f, ShortestBlankHold, ShortestBlankHold).seconds()
            : ModifiedDuration(hold, scaledHold, 0.1f, 0, 0).seconds();
        setHoldDurationForMotionPath(motionPath, start, newHold);
        // The adjusted hold can differ from the exact one, and the motion absorbs the difference:
        // with a factor of 1.5, a hold of 1 s that comes out as 1.6 s instead of 1.5 s leaves a
        // motion of 3 s aiming at 4.4 s instead of 4.5 s.
        float error = newHold - scaledHold;
        const auto end = path->endKeyFrame();
        if (endsItsClip(*path) && end != start) {
            const float endHold = end->holdDuration().seconds();
            const float scaledEndHold = factor * endHold;
            const float newEndHold = ModifiedDuration(endHold, scaledEndHold, 0.1f, 0, 0).seconds();
            setHoldDurationForMotionPath(motionPath, end, newEndHold);
            error += newEndHold - scaledEndHold;
        }
        setMotionDurationForMotionPath(motionPath, start,
                                       ModifiedDuration(motion, factor * motion - error, 0.1f, 0.1f, 0).seconds());
    }

    // Done only after every path has its new length, because a transition depends on the clips on
    // both of its sides.
    for (const auto& restored : held)
        setTransitionDurationForClip(restored.clip, restored.duration);
}

// Cuts the path in two at an endpoint. The key frame ends the original path and a copy of it
// starts the new one; splitting at the first or last key frame does nothing, as one part would
// have no motion.
void ConnectedClipController::splitMotionPath(const std::shared_ptr<NewMotionPath>& motionPath,
                                              const std::shared_ptr<KeyFrame>& keyFrame, float aspectRatio,
                                              const std::shared_ptr<Transition>& transition)
{
    const auto& ref_key_frame = keyFrame;
    PhotoTrackChecks::require(ref_key_frame->isMotionEndpoint(), PhotoTrackChecks::SplitAtEndpoint);
    if (keyFrame == motionPath->firstKeyFrame() || keyFrame == motionPath->lastKeyFrame())
        return;
    const auto& source = motionPath->imageSource();
    const auto split_motion_path =
        NewMotionPath::newMotionPath({}, source ? source->copy(false) : nullptr, aspectRatio);
    PhotoTrackChecks::require(split_motion_path != NULL, PhotoTrackChecks::SplitPathMade);
    const auto& keyFrames = motionPath->keyFrames();
    // The copies must be made before the loop below removes the same key frames from the original.
    // The key frame at the split is copied too, still with its full hold.
    for (auto i = motionPath->indexOfKeyFrame(keyFrame); i < keyFrames.size(); ++i)
        split_motion_path->addKeyFrame(std::make_shared<KeyFrame>(std::shared_ptr<const KeyFrame>(keyFrames[i])));
    // Goes through the removal above, one key frame at a time from the end, so the transitions are
    // fitted to the original as it shrinks.
    while (motionPath->lastKeyFrame() != keyFrame)
        removeKeyFrameForMotionPath(motionPath->lastKeyFrame(), motionPath);
    insertClip(split_motion_path, transition, clipAfter(motionPath), false);
    // The copy in the new path keeps the hold, so the original gives its own up; a hold of 2 s
    // would otherwise play twice.
    setHoldDurationForMotionPath(motionPath, keyFrame, 0);
    // The original's transition now leads into the new clip. At zero length the two parts follow
    // each other without overlap.
    setTransitionDurationForClip(motionPath, 0);
}

// The two paths may be given in either order, but they must be direct neighbours with compatible
// image sources; otherwise nothing changes.
void ConnectedClipController::joinMotionPaths(const std::shared_ptr<NewMotionPath>& first,
                                              const std::shared_ptr<NewMotionPath>& second)
{
    if (!HasCompatibleImageSources(first, second))
        return;
    if (clipAfter(first) == second)
        joinOrderedMotionPaths(first, second);
    else if (clipBefore(first) == second)
        joinOrderedMotionPaths(second, first);
}

// Expects second to come directly after first. Appends copies of second's key frames to first,
// then removes second from the track.
void ConnectedClipController::joinOrderedMotionPaths(const std::shared_ptr<NewMotionPath>& first,
                                                     const std::shared_ptr<NewMotionPath>& second)
{
    const auto lastOfFirst = first->lastKeyFrame();
    const auto firstOfSecond = second->firstKeyFrame();
    const auto between = transitionForClip(first);
    if (!between || !lastOfFirst || !firstOfSecond)
        return;
    const float betweenDuration = between->duration().seconds();
    // Both transitions are set to zero before the lengths change; second has one only if another
    // clip follows it.
    setTransitionDurationForClip(first, 0);
    if (transitionForClip(second))
        setTransitionDurationForClip(second, 0);
    // The last key frame of first and the first of second merge into one: it keeps its own
    // position and hold and takes over the motion that led on from the other. The loop therefore
    // starts at 1, and paths of 3 and 4 key frames give 6.
    setMotionDurationForMotionPath(first, lastOfFirst, firstOfSecond->motionDuration().seconds());
    const auto& keyFrames = second->keyFrames();
    for (std::size_t i = 1; i < keyFrames.size(); ++i)
        first->insertKeyFrame(std::make_shared<KeyFrame>(std::shared_ptr<const KeyFrame>(keyFrames[i])), nullptr);
    removeClip(second);
    // What leads out of first now is the transition that joined it to second, so it gets its
    // former duration back. If second was the last clip, its removal took that transition away and
    // there is nothing to restore.
    if (transitionForClip(first))
        setTransitionDurationForClip(first, betweenDuration);
}

void ConnectedClipController::insertBlankImageRelativeToSequenceClip(const std::shared_ptr<NewClip>& clip, int position,
                                                                     const Graphics::Color& color, float aspectRatio,
                                                                     float holdDuration,
                                                                     const std::shared_ptr<Transition>& transition)
{
    const auto slide =
        NewMotionPath::newMotionPath({}, std::make_shared<BlankImageSource>(color, aspectRatio), aspectRatio);
    // The whole slide, standing still.
    const auto keyFrame =
        std::make_shared<KeyFrame>(true, MediaTime(0), MediaTime(0), false, 0.0f, false, 0.0f,
                                   geometry::Rectangle(geometry::Point(0, 0), geometry::Size(aspectRatio, 1)), true,
                                   geometry::Point(0, 0), geometry::Point(0, 0), true, 0.0f);
    // Set directly on the key frame, as the slide is not on the track yet and has no transitions
    // to fit. A request of 0.05 s becomes 0.1 s.
    keyFrame->setHoldDuration(MediaTime(holdDuration >= ShortestBlankHold ? holdDuration : ShortestBlankHold));
    // The key frame must be in place before the insert, which limits the transitions by the
    // slide's duration.
    slide->addKeyFrame(keyFrame);
    // Position 1 puts the slide before the clip and any other value after it. After the last clip
    // the slide is appended and the transition leads into it; elsewhere the transition leads from
    // the slide into the clip that follows.
    insertClip(slide, transition, position == 1 ? clip : clipAfter(clip), false);
}

} // namespace Orbel::MotionFramework
