/*
 * Flattens a track's groups into two parallel lists, where entry i holds a clip and the transition
 * that follows it. sequenceIndex returns a kept index while the connection change count stands
 * still and walks the track again once it has moved. afterInsert derives the next index from the
 * one before, and keepSequenceIndex can store such a result to spare that walk. The lists hold raw
 * pointers, so an index keeps nothing alive and is only good while the track still holds those
 * objects.
 */
#include "Kinemora/PhotoTrack/SequenceIndex.h"

#include <algorithm>

#include "Kinemora/PhotoTrack/PhotoTrackChecks.h"
#include "Kinemora/PhotoTrack/RecentTrackResults.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/ConnectionChanges.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Effects/Transition.h"

namespace Orbel::MotionFramework {

namespace {

const NewConnectedClip* layoutGroupOf(const ClipConnector& outer)
{
    return dynamic_cast<const NewConnectedClip*>(outer.clip().get());
}

} // namespace

SequenceIndex::SequenceIndex(const NewConnectedClip& track)
{
    const auto& outers = track.clipConnectorList();
    std::size_t count = 0;
    // Counts first so that each list is allocated once.
    for (const auto& outer : outers)
        if (const auto* group = layoutGroupOf(*outer))
            count += group->clipCount();
    m_clips.reserve(count);
    m_transitions.reserve(count);
    for (const auto& outer : outers) {
        const auto* group = layoutGroupOf(*outer);
        // An outer connector whose clip is not a group adds no entry, and neither does its
        // transition.
        if (!group)
            continue;
        const auto& inners = group->clipConnectorList();
        PhotoTrackChecks::require(!inners.empty(), PhotoTrackChecks::FlattenedGroupHasClips);
        for (std::size_t j = 0; j < inners.size(); ++j) {
            m_clips.push_back(inners[j]->clip().get());
            // The last clip of a group is followed by the group's own transition.
            m_transitions.push_back(j + 1 < inners.size() ? inners[j]->transition().get() : outer->transition().get());
        }
    }
}

// Expects a track that already contains the new connector and an index made just before the
// insertion. Inserting X at 1 into A B C copies A, re-reads the transition after A, adds X with
// its own, then copies B and C. Returns null when the pieces do not fit together, and the caller
// then has no derived index.
std::shared_ptr<const SequenceIndex> SequenceIndex::afterInsert(const NewConnectedClip& track,
                                                                const SequenceIndex& before, std::size_t position,
                                                                const std::shared_ptr<ClipConnector>& inserted)
{
    const auto container = inserted->connectedClip();
    const auto* group = dynamic_cast<const NewConnectedClip*>(container.get());
    // A position equal to the old size is valid and means the new clip goes at the end.
    if (!group || position > before.size())
        return nullptr;
    const auto& outers = track.clipConnectorList();
    std::size_t g = 0;
    while (g < outers.size() && outers[g]->clip().get() != group)
        ++g;
    const unsigned int j = group->indexOfClipConnector(inserted);
    if (g == outers.size() || j == NOT_FOUND)
        return nullptr;
    const auto& inners = group->clipConnectorList();

    std::shared_ptr<SequenceIndex> after(new SequenceIndex);
    after->m_clips.reserve(before.size() + 1);
    after->m_transitions.reserve(before.size() + 1);
    after->m_clips.assign(before.m_clips.begin(), before.m_clips.begin() + position);
    after->m_transitions.assign(before.m_transitions.begin(), before.m_transitions.begin() + position);
    if (position > 0) {
        // The entry ahead: the group's clip before the new one, or the last clip of the group before.
        if (j > 0) {
            // If the clip ahead used to end the group, its entry held the group's transition; now
            // its own inner transition follows it.
            after->m_transitions.back() = inners[j - 1]->transition().get();
        } else {
            std::size_t previous = g;
            // Steps back over outer connectors that are not groups, since they have no entry in
            // the index.
            while (previous > 0 && !layoutGroupOf(*outers[previous - 1]))
                --previous;
            // Entries exist ahead of the new one but no group does, so the old index does not
            // match this track.
            if (previous == 0)
                return nullptr;
            after->m_transitions.back() = outers[previous - 1]->transition().get();
        }
    }
    after->m_clips.push_back(inserted->clip().get());
    after->m_transitions.push_back(j + 1 < inners.size() ? inserted->transition().get()
                                                         : outers[g]->transition().get());
    // Later entries only move up by one place; what follows each of them has not changed.
    after->m_clips.insert(after->m_clips.end(), before.m_clips.begin() + position, before.m_clips.end());
    after->m_transitions.insert(after->m_transitions.end(), before.m_transitions.begin() + position,
                                before.m_transitions.end());
    return after;
}

namespace {

// The owner's shared pointer of a model object the track holds; null for null.
template <typename Item>
std::shared_ptr<Item> sharedOf(Item* item)
{
    // The object must already be owned by a shared_ptr, or shared_from_this throws
    // std::bad_weak_ptr. The cast restores the item's own type.
    return item ? std::static_pointer_cast<Item>(item->shared_from_this()) : nullptr;
}

} // namespace

Connector SequenceIndex::at(std::size_t index) const
{
    return {sharedOf(m_clips.at(index)), sharedOf(m_transitions.at(index))};
}

// Unlike the index, the returned connectors share ownership, so the list keeps its clips and
// transitions alive even if the track lets them go.
std::vector<Connector> SequenceIndex::connectors() const
{
    std::vector<Connector> sequence;
    sequence.reserve(m_clips.size());
    for (std::size_t i = 0; i < m_clips.size(); ++i)
        sequence.push_back({sharedOf(m_clips[i]), sharedOf(m_transitions[i])});
    return sequence;
}

namespace {

template <typename Item>
unsigned int firstIndexOf(const std::vector<Item*>& items, const Item* item)
{
    // The last clip's transition is stored as null, so without this test a search for null would
    // find that entry.
    if (!item)
        return NOT_FOUND;
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? NOT_FOUND : static_cast<unsigned int>(found - items.begin());
}

} // namespace

unsigned int SequenceIndex::indexOfClip(const NewClip* clip) const
{
    return firstIndexOf(m_clips, clip);
}

unsigned int SequenceIndex::indexOfTransition(const Transition* transition) const
{
    return firstIndexOf(m_transitions, transition);
}

namespace {

// The index reads only the connectors, their clips and transitions: a new key frame keeps it.
RecentTrackResults<NewConnectedClip, SequenceIndex>& keptIndexes()
{
    thread_local RecentTrackResults<NewConnectedClip, SequenceIndex> kept(connectionChangeCount);
    return kept;
}

} // namespace

std::shared_ptr<const SequenceIndex> sequenceIndex(const NewConnectedClip& track)
{
    return keptIndexes().resultFor(track, [&track] { return std::make_shared<const SequenceIndex>(track); });
}

// The index is stamped with the change count at the time of this call, so it must describe the
// track exactly as it is now. A wrong one would be handed out until the count next moves.
void keepSequenceIndex(const NewConnectedClip& track, std::shared_ptr<const SequenceIndex> index)
{
    keptIndexes().keep(track, std::move(index));
}

} // namespace Orbel::MotionFramework
