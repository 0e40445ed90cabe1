// The controller's structural edits: inserting and removing sequence clips across the two levels, and the
// check of the structure.
#include "Kinemora/PhotoTrack/ConnectedClipController.h"

#include <unordered_set>

#include "Kinemora/PhotoTrack/PhotoTrackChecks.h"
#include "Kinemora/PhotoTrack/SequenceIndex.h"
#include "Kinemora/PhotoTrack/TrackValidationPause.h"
#include "Kinemora/PhotoTrack/TrackWalk.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Effects/Transition.h"

namespace Orbel::MotionFramework {

namespace {

// Layout groups have the clip type of photo tracks.
constexpr unsigned int LayoutGroupClipType = 1;

float halfOf(const std::shared_ptr<NewClip>& clip)
{
    return clip->duration().seconds() / 2;
}

// Shortens the transition to at most the given duration, without the limits of the sequence.
void shortenTo(const std::shared_ptr<Transition>& transition, float seconds)
{
    if (transition && transition->duration().seconds() > seconds)
        transition->setDuration(MediaTime(seconds));
}

} // namespace

std::shared_ptr<ClipConnector> ConnectedClipController::insertClipConnector(const Connector& connector,
                                                                            unsigned int flatIndex, bool startsGroup)
{
    const auto inserted = std::make_shared<ClipConnector>();
    inserted->initialize(connector.clip, connector.transition);
    const auto newLayoutGroup = [this] {
        const auto group = std::make_shared<NewConnectedClip>(m_track_clip->aspectRatio());
        group->setClipType(LayoutGroupClipType);
        return group;
    };

    // Only the target and the last position of the group before its group are built.
    const TrackPlace place = placeOf(*m_track_clip, flatIndex);
    if (place.found && place.position.inner->clip()) {
        const TrackPosition& target = place.position;
        const TrackPosition* previous = place.hasPrevious ? &place.previous : nullptr;
        if (startsGroup) {
            const unsigned int index = target.indexInGroup;
            PhotoTrackChecks::require(index == 0, PhotoTrackChecks::TargetStartsGroup);
            // The new group goes before the target's; the inserted clip's transition becomes the group's.
            const auto group = newLayoutGroup();
            const auto outer = std::make_shared<ClipConnector>();
            outer->setClip(group);
            const auto transition = inserted->transition();
            inserted->setTransition(nullptr);
            outer->setTransition(transition);
            m_track_clip->insertClipConnector(outer, target.groupIndex);
            group->insertClipConnector(inserted, 0);
        } else if (target.indexInGroup > 0 || !previous) {
            target.group->insertClipConnector(inserted, target.indexInGroup);
        } else {
            // Before the first clip of a group: the clip joins the end of the previous group. The previous
            // group's last clip keeps the transition it had into the target's group, and the previous
            // group's own transition becomes the inserted clip's.
            const auto& groupTransitionOwner = previous->outer;
            const auto& lastOfGroup = previous->inner;
            const auto formerGroupTransition = groupTransitionOwner->transition();
            const auto insertedTransition = inserted->transition();
            inserted->setTransition(nullptr);
            groupTransitionOwner->setTransition(insertedTransition);
            lastOfGroup->setTransition(formerGroupTransition);
            previous->group->insertClipConnector(inserted, previous->group->clipCount());
        }
        return inserted;
    }

    if (!startsGroup && m_track_clip->clipCount() > 0) {
        const auto connected_clip =
            std::dynamic_pointer_cast<NewConnectedClip>(m_track_clip->lastClipConnector()->clip());
        PhotoTrackChecks::require(connected_clip != NULL, PhotoTrackChecks::LastGroupIsConnected);
        connected_clip->insertClipConnector(inserted, connected_clip->clipCount());
        return inserted;
    }
    const auto group = newLayoutGroup();
    group->insertClipConnector(inserted, 0);
    const auto outer = std::make_shared<ClipConnector>();
    outer->setClip(group);
    m_track_clip->insertClipConnector(outer, m_track_clip->clipCount());
    return inserted;
}

void ConnectedClipController::insertClip(const std::shared_ptr<NewClip>& clip,
                                         const std::shared_ptr<Transition>& transition, const Connector& before,
                                         bool startsGroup)
{
    DoThrowCheck(clip != NULL);
    const Connector inserted{clip, nullptr};
    // Read from the index, which holds its entries only until the structure changes: nothing below takes
    // an entry after the insert.
    const auto sequence = sequenceIndex(*m_track_clip);
    const std::size_t count = sequence->size();
    const unsigned int index = before.clip ? sequence->indexOfClip(before.clip.get()) : NOT_FOUND;
    // Where the clip goes in the sequence, and its connector.
    std::size_t position = 0;
    std::shared_ptr<ClipConnector> holder;
    if (count == 0) {
        holder = insertClipConnector(inserted, 0, startsGroup);
    } else if (index != NOT_FOUND) {
        // The transition into the new clip may take half of it; a first clip that stops being first gives
        // only half of itself.
        if (index > 0) {
            const Connector previous = sequence->at(index - 1);
            if (previous.transition && previous.transition->duration().seconds() > halfOf(clip))
                setTransitionDurationForClipConnector(previous, halfOf(clip));
        } else if (index + 1 < count) {
            const Connector target = sequence->at(index);
            shortenTo(target.transition, halfOf(target.clip));
        }
        // The new clip's transition leads into the clip it goes before.
        const float limit = maxTransitionDurationOutOf(*clip, index == 0, sequence->clipAt(index), index + 1 == count);
        position = index;
        holder = insertClipConnector(inserted, index, startsGroup);
        setTransitionAtIndexWithLimit(index, inserted, transition, limit);
    } else {
        // Appending: the old last clip gets a transition on both sides, each at most half of it.
        const Connector last = sequence->at(count - 1);
        if (count > 1)
            shortenTo(sequence->at(count - 2).transition, halfOf(last.clip));
        // The old last clip's transition leads into the new clip, now the last.
        const float limit = maxTransitionDurationOutOf(*last.clip, count == 1, clip.get(), true);
        position = count;
        holder = insertClipConnector(inserted, static_cast<unsigned int>(count), startsGroup);
        setTransitionAtIndexWithLimit(static_cast<unsigned int>(count - 1), last, transition, limit);
    }
    // The index of the track as it is now, from the one before: only the new clip and the one ahead of it
    // are read, not the whole track.
    if (const auto after = SequenceIndex::afterInsert(*m_track_clip, *sequence, position, holder))
        keepSequenceIndex(*m_track_clip, after);
    validate();
}

void ConnectedClipController::insertClip(const std::shared_ptr<NewClip>& clip,
                                         const std::shared_ptr<Transition>& transition,
                                         const std::shared_ptr<NewClip>& before, bool startsGroup)
{
    insertClip(clip, transition, clipConnectorForClip(before), startsGroup);
}

void ConnectedClipController::removeClipConnector(const Connector& connector)
{
    const auto sequence = clipConnectors();
    const unsigned int index = indexIn(sequence, connector);
    // An absent connector fails here, before anything changes.
    static_cast<void>(sequence.at(index));
    const bool last = index + 1 == sequence.size();
    if (index > 0 && !last)
        PhotoTrackChecks::require(sequence[index - 1].transition != NULL,
                                  PhotoTrackChecks::RemovedClipFollowsTransition);
    // The clip goes before the transition into it changes: a change made while the clip is still there
    // would move the titles and sound over it, and its removal does not move them back.
    uninsertClipConnectorAtIndex(index);
    if (index > 0) {
        const Connector& previous = sequence[index - 1];
        if (last) {
            setTransitionForClipConnector(previous, nullptr);
        } else {
            const auto& transition = previous.transition;
            setTransitionDurationForClipConnector(
                clipConnectors(), previous,
                std::min(halfOf(sequence[index + 1].clip), transition->duration().seconds()));
        }
    }
    validate();
}

void ConnectedClipController::removeClip(const std::shared_ptr<NewClip>& clip)
{
    removeClipConnector(clipConnectorForClip(clip));
}

void ConnectedClipController::uninsertClipConnectorAtIndex(unsigned int index)
{
    // Only the position at the index is built.
    const TrackPosition position = positionAt(*m_track_clip, index);
    const auto& group = position.group;
    if (group->clipCount() == 1) {
        m_track_clip->uninsertClipConnectorAtIndex(position.groupIndex);
    } else if (position.lastInGroup) {
        // The clip before becomes the group's last: its transition now leads out of the group. The clip
        // goes first, so that taking the transition off moves nothing after it.
        const auto before = group->clipConnectorAtIndex(position.indexInGroup - 1);
        const auto transition = before->transition();
        group->uninsertClipConnectorAtIndex(position.indexInGroup);
        before->setTransition(nullptr);
        position.outer->setTransition(transition);
    } else {
        group->uninsertClipConnectorAtIndex(position.indexInGroup);
    }
}

void ConnectedClipController::removeAllClipConnectors()
{
    while (clipConnectorCount() > 0)
        removeClipConnector(firstClipConnector());
}

void ConnectedClipController::removeAllClips()
{
    removeAllClipConnectors();
}

void ConnectedClipController::validate() const
{
    using namespace PhotoTrackChecks;
    if (m_validation_suspended || TrackValidationPause::isPaused(m_track_clip.get()))
        return;
    // Sets in place of the linear searches the check texts name: the same answers in linear time.
    std::unordered_set<const NewClip*> all_clips;
    std::unordered_set<const Transition*> all_transitions;
    const auto outers = m_track_clip->clipConnectors();
    for (std::size_t g = 0; g < outers.size(); ++g) {
        const auto& clip_connector = outers[g];
        const auto connected_clip = layoutGroup(*clip_connector);
        DoThrowCheck(connected_clip != NULL);
        require(connected_clip->clipCount() > 0, GroupHasClips);
        const auto inners = connected_clip->clipConnectors();
        for (std::size_t j = 0; j < inners.size(); ++j) {
            const auto& more_clip_connector = inners[j];
            require(more_clip_connector->clip() != NULL, InnerHasClip);
            require(all_clips.insert(more_clip_connector->clip().get()).second, InnerClipIsUnique);
            if (j + 1 == inners.size()) {
                require(more_clip_connector->transition() == NULL, GroupEndHasNoTransition);
            } else {
                require(more_clip_connector->transition() != NULL, InnerHasTransition);
                require(all_transitions.insert(more_clip_connector->transition().get()).second,
                        InnerTransitionIsUnique);
            }
        }
        if (g + 1 == outers.size()) {
            require(clip_connector->transition() == NULL, TrackEndHasNoTransition);
        } else {
            require(clip_connector->transition() != NULL, OuterHasTransition);
            require(all_transitions.insert(clip_connector->transition().get()).second, OuterTransitionIsUnique);
        }
    }
}

} // namespace Orbel::MotionFramework
