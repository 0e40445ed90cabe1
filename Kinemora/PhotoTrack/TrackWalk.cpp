/*
 * Turns the two levels of a track, outer connectors holding layout groups and inner connectors
 * holding clips, into one flat order. layoutGroup picks the outer connectors that count, and the
 * walks share two rules: a group without clips fails the check, and the last clip of a group takes
 * the outer connector's transition. walkTrack builds full positions, placeOf builds at most two,
 * walkSequence gives only clip and transition, and sequenceOf answers from the kept index.
 */
#include "Kinemora/PhotoTrack/TrackWalk.h"

#include "Kinemora/PhotoTrack/PhotoTrackChecks.h"
#include "Kinemora/PhotoTrack/SequenceIndex.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/MediaTime.h"

namespace Orbel::MotionFramework {

Connector TrackPosition::connector() const
{
    // In a group of three clips, clips 0 and 1 bring the transition of their own inner connector
    // and clip 2 brings the one of the outer connector.
    return {inner->clip(), lastInGroup ? outer->transition() : inner->transition()};
}

std::shared_ptr<NewConnectedClip> layoutGroup(const ClipConnector& outer)
{
    // A connector without a clip gives null too, since the cast of a null pointer is null.
    return std::dynamic_pointer_cast<NewConnectedClip>(outer.clip());
}

namespace {

using Connectors = std::vector<std::shared_ptr<ClipConnector>>;

// The number of positions of the track's layout groups: room for all of them at once, since a long track
// would otherwise be copied on every growth.
std::size_t positionCount(const Connectors& outers)
{
    std::size_t count = 0;
    for (const auto& outer : outers)
        if (const auto group = layoutGroup(*outer))
            count += group->clipCount();
    return count;
}

// The position of the group's clip j, held by the inner connector; the group is held by the track's outer
// connector g (one of outers, the track's list).
TrackPosition positionIn(const NewConnectedClip& track, const Connectors& outers, unsigned int g,
                         const std::shared_ptr<NewConnectedClip>& group, const std::shared_ptr<ClipConnector>& inner,
                         unsigned int j)
{
    TrackPosition position;
    position.outer = outers[g];
    position.group = group;
    position.inner = inner;
    position.groupIndex = g;
    position.indexInGroup = j;
    position.lastInGroup = j + 1 == group->clipCount();
    // A group's list counts time from the group's own start, so the two are added: a clip 4 s into
    // a group that starts at 10 s on the track starts at 14 s.
    position.startTime = track.startTimeAtIndex(g).seconds() + group->startTimeAtIndex(j).seconds();
    return position;
}

// The same, read from the group without copying its list.
TrackPosition positionIn(const NewConnectedClip& track, const Connectors& outers, unsigned int g,
                         const std::shared_ptr<NewConnectedClip>& group, unsigned int j)
{
    return positionIn(track, outers, g, group, group->clipConnectorAtIndex(j), j);
}

} // namespace

std::vector<TrackPosition> walkTrack(const NewConnectedClip& track)
{
    std::vector<TrackPosition> positions;
    const auto outers = track.clipConnectors();
    positions.reserve(positionCount(outers));
    for (unsigned int g = 0; g < outers.size(); ++g) {
        const auto group = layoutGroup(*outers[g]);
        // Skipped connectors still use up a number, so groupIndex is an index into the track's
        // connectors and not a count of layout groups.
        if (!group)
            continue;
        const auto more_clip_connectors = group->clipConnectors();
        PhotoTrackChecks::require(!more_clip_connectors.empty(), PhotoTrackChecks::FlattenedGroupHasClips);
        for (unsigned int j = 0; j < more_clip_connectors.size(); ++j)
            positions.push_back(positionIn(track, outers, g, group, more_clip_connectors[j], j));
    }
    return positions;
}

TrackPlace placeOf(const NewConnectedClip& track, std::size_t flatIndex)
{
    TrackPlace place;
    const auto outers = track.clipConnectors();
    // The last layout group passed, with the index of its connector.
    std::shared_ptr<NewConnectedClip> last_group;
    unsigned int last_index = 0;
    for (unsigned int g = 0; g < outers.size(); ++g) {
        const auto group = layoutGroup(*outers[g]);
        if (!group)
            continue;
        const unsigned int count = group->clipCount();
        PhotoTrackChecks::require(count > 0, PhotoTrackChecks::FlattenedGroupHasClips);
        // With groups of 3 and 4 clips and flat index 5, the first group fails 5 < 3 and raises
        // the count to 3; the second passes 5 < 7 and gives index 5 - 3 = 2 in the group. The
        // previous position is then clip 2 of the first group.
        if (!place.found && flatIndex < place.count + count) {
            place.found = true;
            place.position = positionIn(track, outers, g, group, unsigned(flatIndex - place.count));
            if (last_group) {
                place.hasPrevious = true;
                place.previous = positionIn(track, outers, last_index, last_group, last_group->clipCount() - 1);
            }
        }
        // The loop goes on after the index is found, so that the count covers the whole track and
        // an empty group further on still fails the check.
        place.count += count;
        if (!place.found) {
            last_group = group;
            last_index = g;
        }
    }
    return place;
}

TrackPosition positionAt(const NewConnectedClip& track, std::size_t flatIndex)
{
    TrackPlace place = placeOf(track, flatIndex);
    // The index is at or past the end here, so at() on the full walk throws and the return below
    // is not reached.
    if (!place.found)
        static_cast<void>(walkTrack(track).at(flatIndex));
    return place.position;
}

std::vector<Connector> walkSequence(const NewConnectedClip& track)
{
    std::vector<Connector> sequence;
    const auto outers = track.clipConnectors();
    sequence.reserve(positionCount(outers));
    for (const auto& outer : outers) {
        const auto group = layoutGroup(*outer);
        if (!group)
            continue;
        const auto more_clip_connectors = group->clipConnectors();
        PhotoTrackChecks::require(!more_clip_connectors.empty(), PhotoTrackChecks::FlattenedGroupHasClips);
        // Stops one short of the end, because the last clip must not bring its inner connector's
        // transition. The bound is written as j + 1 so that no unsigned subtraction is needed.
        for (std::size_t j = 0; j + 1 < more_clip_connectors.size(); ++j)
            sequence.push_back({more_clip_connectors[j]->clip(), more_clip_connectors[j]->transition()});
        // The last clip of a group is followed by the group's own transition.
        sequence.push_back({more_clip_connectors.back()->clip(), outer->transition()});
    }
    return sequence;
}

std::vector<Connector> sequenceOf(const NewConnectedClip& track)
{
    return sequenceIndex(track)->connectors();
}

void visitSequenceClips(const NewConnectedClip& track, const std::function<void(const NewClip*)>& visit)
{
    for (const auto& outer : track.clipConnectors()) {
        const auto* group = dynamic_cast<const NewConnectedClip*>(outer->clip().get());
        if (!group)
            continue;
        // The count is read once before the visits, so visit must not add clips to the group or
        // remove them.
        const unsigned int count = group->clipCount();
        PhotoTrackChecks::require(count > 0, PhotoTrackChecks::FlattenedGroupHasClips);
        for (unsigned int j = 0; j < count; ++j)
            visit(group->clipConnectorAtIndex(j)->clip().get());
    }
}

unsigned int indexIn(const std::vector<Connector>& sequence, const Connector& connector)
{
    // Without this test a connector with no clip would match the first entry that has none either.
    if (!connector.clip)
        return NOT_FOUND;
    for (std::size_t i = 0; i < sequence.size(); ++i)
        if (sequence[i].clip == connector.clip)
            return static_cast<unsigned int>(i);
    return NOT_FOUND;
}

} // namespace Orbel::MotionFramework
