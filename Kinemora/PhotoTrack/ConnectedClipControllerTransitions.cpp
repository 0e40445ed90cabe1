// The controller's transition rules: how long a transition may be, and the edits that keep it so.
#include "Kinemora/PhotoTrack/ConnectedClipController.h"

#include <algorithm>

#include "Kinemora/PhotoTrack/PhotoTrackChecks.h"
#include "Kinemora/PhotoTrack/SequenceIndex.h"
#include "Kinemora/PhotoTrack/TrackWalk.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Effects/Transition.h"

namespace Orbel::MotionFramework {

namespace {

float secondsOf(const NewClip& clip)
{
    return clip.duration().seconds();
}

// What a clip of the given duration lends to one transition: all of it at an end of the sequence when it
// does not limit overlaps (a blank slide), else half, so the transitions on its two sides never meet.
float shareOf(const NewClip& clip, float duration, bool atEnd)
{
    // A 4 s clip gives 2 s to each side. It gives the full 4 s only at an end of the sequence, and
    // only when it does not limit overlaps.
    return atEnd && !clip.limitTransitionOverlap() ? duration : duration / 2;
}

// Within [0, limit]; NaN reads as 0.
float limited(float duration, float limit)
{
    // The test is negated because a comparison with NaN is false: duration <= 0 would let NaN
    // through, and std::min would then return it.
    if (!(duration > 0))
        return 0;
    return std::min(duration, limit);
}

// Trims the given transition object in place, so whoever else holds it sees the new duration. The
// duration is set even when it was already within the limit.
void limitDuration(Transition& transition, float limit)
{
    transition.setDuration(MediaTime(limited(transition.duration().seconds(), limit)));
}

} // namespace

// The transition overlaps both clips, so the smaller of their two shares decides. A 3 s first clip
// that does not limit overlaps lends 3 s, a 4 s next clip that is not last lends 2 s, and the
// result is 2 s. Without a next clip only the first share counts.
float ConnectedClipController::maxTransitionDurationOutOf(const NewClip& clip, bool first, const NewClip* next,
                                                          bool nextIsLast)
{
    float own = shareOf(clip, secondsOf(clip), first);
    if (next)
        own = std::min(own, shareOf(*next, secondsOf(*next), nextIsLast));
    return own;
}

// Only the connector's clip is used. Its neighbours come from the track's current index, so a
// connector read earlier still gets the limit for the clip's present place.
float ConnectedClipController::calculateMaxTransitionDurationFromClipConnector(const Connector& connector) const
{
    if (!connector.clip)
        return 0;
    const auto sequence = sequenceIndex(*m_track_clip);
    const unsigned int index = sequence->indexOfClip(connector.clip.get());
    // A clip that the track does not hold has no neighbours to ask and is not treated as an end,
    // so the limit is half its duration.
    if (index == NOT_FOUND)
        return shareOf(*connector.clip, secondsOf(*connector.clip), false);
    const bool hasNext = index + 1 < sequence->size();
    // In a sequence of 3, index 1 gives 1 + 2 == 3: the next clip is the last. For the last clip
    // itself the flag does not matter, because next is null.
    return maxTransitionDurationOutOf(*sequence->clipAt(index), index == 0,
                                      hasNext ? sequence->clipAt(index + 1) : nullptr, index + 2 == sequence->size());
}

// Neighbours are taken from the caller's list instead of the track, so the limit is only as
// current as that list.
float ConnectedClipController::calculateMaxTransitionDurationFromClipConnector(const std::vector<Connector>& sequence,
                                                                               const Connector& connector) const
{
    if (!connector.clip)
        return 0;
    const unsigned int index = indexIn(sequence, connector);
    if (index == NOT_FOUND)
        return shareOf(*connector.clip, secondsOf(*connector.clip), false);
    return calculateMaxTransitionDurationAtIndex(sequence, index);
}

// The index must be in range, or at() throws std::out_of_range, and the clip there must be set
// because it is dereferenced. A next entry with a null clip counts as no next clip.
float ConnectedClipController::calculateMaxTransitionDurationAtIndex(const std::vector<Connector>& sequence,
                                                                     unsigned int index) const
{
    const NewClip& clip = *sequence.at(index).clip;
    const bool hasNext = index + 1 < sequence.size();
    return maxTransitionDurationOutOf(clip, index == 0, hasNext ? sequence[index + 1].clip.get() : nullptr,
                                      index + 2 == sequence.size());
}

float ConnectedClipController::calculateMaxTransitionDurationFromClip(const std::shared_ptr<NewClip>& clip) const
{
    return calculateMaxTransitionDurationFromClipConnector(clipConnectorForClip(clip));
}

// A clip starts where the previous one ends, less their overlap. If the previous clip starts at 10
// s, lasts 4 s and allows a 2 s transition, latest is 14 and earliest is 12. Both stay 0 when
// there is no previous clip or no transition to it.
void ConnectedClipController::calculateStartTimeRangeForClip(const std::shared_ptr<NewClip>& clip, float& earliest,
                                                             float& latest) const
{
    earliest = 0;
    latest = 0;
    const Connector previous = clipConnectorBefore(clipConnectorForClip(clip));
    if (!previous.clip || !previous.transition)
        return;
    latest = startTimeForClipConnector(previous) + secondsOf(*previous.clip);
    earliest = latest - calculateMaxTransitionDurationFromClipConnector(previous);
}

// Finds the connector that owns the place after the clip by walking the groups, and stops at the
// first match. A null transition clears the place. If no group holds the clip, the track is left
// alone, though the given transition has already been trimmed.
void ConnectedClipController::setTransitionForClipConnector(const Connector& connector,
                                                            const std::shared_ptr<Transition>& transition)
{
    if (!connector.clip)
        return;
    // Comes before the equality test, so setting the transition that the connector already has
    // still trims it.
    if (transition)
        limitDuration(*transition, calculateMaxTransitionDurationFromClipConnector(connector));
    // Compares with the connector's own pointer, not with what the track holds now, so the
    // connector must be up to date or a needed change is skipped.
    if (transition == connector.transition)
        return;
    // Read in place: a long track would otherwise be copied for each new transition.
    for (const auto& outer : m_track_clip->clipConnectorList()) {
        const auto* group = dynamic_cast<const NewConnectedClip*>(outer->clip().get());
        if (!group)
            continue;
        const auto& more_clip_connectors = group->clipConnectorList();
        PhotoTrackChecks::require(!more_clip_connectors.empty(), PhotoTrackChecks::VisitedGroupHasClips);
        for (std::size_t j = 0; j < more_clip_connectors.size(); ++j) {
            if (more_clip_connectors[j]->clip() != connector.clip)
                continue;
            // The last clip of a group is followed by the group's own transition. The owner is held, since
            // the list it is read from may change while the change is announced.
            const auto owner = j + 1 == more_clip_connectors.size() ? outer : more_clip_connectors[j];
            owner->setTransition(transition);
            return;
        }
    }
}

// Does the same without a search: the caller has already worked out the limit and the flat index.
// The index must be the connector's present place in the track, since it alone decides which place
// receives the transition.
void ConnectedClipController::setTransitionAtIndexWithLimit(unsigned int flatIndex, const Connector& connector,
                                                            const std::shared_ptr<Transition>& transition, float limit)
{
    if (!connector.clip)
        return;
    if (transition)
        limitDuration(*transition, limit);
    if (transition == connector.transition)
        return;
    const TrackPosition position = positionAt(*m_track_clip, flatIndex);
    // The last clip of a group is followed by the group's own transition.
    (position.lastInGroup ? position.outer : position.inner)->setTransition(transition);
}

void ConnectedClipController::setTransitionDurationForClipConnector(const Connector& connector, float duration)
{
    // The transition is dereferenced below, so this check has to come first.
    PhotoTrackChecks::require(connector.transition != nullptr, PhotoTrackChecks::ConnectorHasTransition);
    const auto sequence = sequenceIndex(*m_track_clip);
    const NewClip* last = sequence->size() == 0 ? nullptr : sequence->clipAt(sequence->size() - 1);
    PhotoTrackChecks::require(connector.clip.get() != last, PhotoTrackChecks::ConnectorIsNotLast);
    // Out-of-range requests are clamped, not refused: with a limit of 2 s, a request for 5 s gives
    // 2 and one for -1 s gives 0.
    const float seconds = limited(duration, calculateMaxTransitionDurationFromClipConnector(connector));
    // An unchanged duration is not set again, so repeating a request leaves the transition
    // untouched.
    if (connector.transition->duration().seconds() != seconds)
        connector.transition->setDuration(MediaTime(seconds));
}

void ConnectedClipController::setTransitionDurationForClipConnector(const std::vector<Connector>& sequence,
                                                                    const Connector& connector, float duration)
{
    PhotoTrackChecks::require(connector.transition != nullptr, PhotoTrackChecks::ConnectorHasTransition);
    // An empty sequence yields an empty connector here, because back() on an empty vector is
    // undefined.
    const Connector last = sequence.empty() ? Connector() : sequence.back();
    PhotoTrackChecks::require(connector != last, PhotoTrackChecks::ConnectorIsNotLast);
    const float seconds = limited(duration, calculateMaxTransitionDurationFromClipConnector(sequence, connector));
    if (connector.transition->duration().seconds() != seconds)
        connector.transition->setDuration(MediaTime(seconds));
}

// Takes the place as given instead of searching for the clip, which suits a caller stepping
// through the sequence. The last entry fails the check, as nothing follows it.
void ConnectedClipController::setTransitionDurationAtIndex(const std::vector<Connector>& sequence, unsigned int index,
                                                           float duration)
{
    const Connector& connector = sequence.at(index);
    PhotoTrackChecks::require(connector.transition != nullptr, PhotoTrackChecks::ConnectorHasTransition);
    PhotoTrackChecks::require(index + 1 < sequence.size(), PhotoTrackChecks::ConnectorIsNotLast);
    const float seconds = limited(duration, calculateMaxTransitionDurationAtIndex(sequence, index));
    if (connector.transition->duration().seconds() != seconds)
        connector.transition->setDuration(MediaTime(seconds));
}

void ConnectedClipController::setTransitionDurationForClip(const std::shared_ptr<NewClip>& clip, float duration)
{
    setTransitionDurationForClipConnector(clipConnectorForClip(clip), duration);
}

// The start is moved by changing the overlap with the previous clip. If that clip runs from 10 s
// to 14 s, a start of 13 asks for a 1 s transition. A time after 14 asks for a negative one, which
// becomes 0, and a time too early stops at the limit. Nothing happens when there is no previous
// clip.
void ConnectedClipController::setStartTimeForClipConnector(const Connector& connector, float time)
{
    const Connector previous = clipConnectorBefore(connector);
    if (!previous.clip)
        return;
    setTransitionDurationForClipConnector(previous,
                                          startTimeForClipConnector(previous) + secondsOf(*previous.clip) - time);
}

void ConnectedClipController::setStartTimeForClip(const std::shared_ptr<NewClip>& clip, float time)
{
    setStartTimeForClipConnector(clipConnectorForClip(clip), time);
}

// Shortens the transitions on both sides of a clip to fit the duration passed in, and never
// lengthens them. For a middle clip coming down to 2 s, transitions of 1.5 s on either side both
// become 1 s.
void ConnectedClipController::checkTransitionsForClipConnector(const Connector& connector, float comingDuration)
{
    if (!connector.clip)
        return;
    const auto sequence = clipConnectors();
    const unsigned int index = indexIn(sequence, connector);
    if (connector.transition) {
        const float allowed = shareOf(*connector.clip, comingDuration, index == 0);
        // The setter limits the value again by the clips' current durations, so the result can be
        // shorter than allowed.
        if (connector.transition->duration().seconds() > allowed)
            setTransitionDurationForClipConnector(connector, allowed);
    }
    // A clip outside the sequence has still had its own transition trimmed above; only the step
    // for the previous clip is skipped.
    if (index == NOT_FOUND || index == 0)
        return;
    const Connector previous = sequence[index - 1];
    const auto& transition = previous.transition;
    PhotoTrackChecks::require(transition != NULL, PhotoTrackChecks::CheckedClipFollowsTransition);
    const float allowed = shareOf(*connector.clip, comingDuration, index + 1 == sequence.size());
    if (transition->duration().seconds() > allowed)
        setTransitionDurationForClipConnector(previous, allowed);
}

void ConnectedClipController::checkTransitionsForClip(const std::shared_ptr<NewClip>& clip, float comingDuration)
{
    checkTransitionsForClipConnector(clipConnectorForClip(clip), comingDuration);
}

void ConnectedClipController::adjustTransitionsForVideoClip(const std::shared_ptr<NewClip>& clip, float comingDuration)
{
    checkTransitionsForClip(clip, comingDuration);
}

} // namespace Orbel::MotionFramework
