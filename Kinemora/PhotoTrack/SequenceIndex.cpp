#include "Kinemora/PhotoTrack/SequenceIndex.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "Kinemora/PhotoTrack/TrackWalk.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Effects/Transition.h"
#include "OrbelFoundation/StructureChanges.h"

namespace Orbel::MotionFramework {

SequenceIndex::SequenceIndex(const std::vector<Connector>& sequence)
{
    m_entries.reserve(sequence.size());
    m_clips.reserve(sequence.size());
    m_transitions.reserve(sequence.size());
    for (const auto& connector : sequence) {
        m_entries.push_back({connector.clip, connector.transition});
        m_clips.push_back(connector.clip.get());
        m_transitions.push_back(connector.transition.get());
    }
}

Connector SequenceIndex::at(std::size_t index) const
{
    const Entry& entry = m_entries.at(index);
    return {entry.clip.lock(), entry.transition.lock()};
}

std::vector<Connector> SequenceIndex::connectors() const
{
    std::vector<Connector> sequence;
    sequence.reserve(m_entries.size());
    for (const auto& entry : m_entries)
        sequence.push_back({entry.clip.lock(), entry.transition.lock()});
    return sequence;
}

namespace {

template <typename Item>
unsigned int firstIndexOf(const std::vector<const Item*>& items, const Item* item)
{
    if (!item)
        return NOT_FOUND;
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? NOT_FOUND : static_cast<unsigned int>(found - items.begin());
}

// The indexes of the last few tracks asked about, each with the structure change count it was made at.
struct KeptIndex {
    std::weak_ptr<const NewConnectedClip> track;
    std::uint64_t changeCount = 0;
    std::shared_ptr<const SequenceIndex> index;
};

constexpr std::size_t KeptTracks = 4;
using KeptIndexes = std::array<KeptIndex, KeptTracks>;

// A place for a new index: one made before the last structural change or of a track gone, else the places
// in turn.
KeptIndex& replaceable(KeptIndexes& kept, std::uint64_t now, std::size_t& nextReplaced)
{
    for (auto& entry : kept)
        if (entry.changeCount != now || entry.track.expired())
            return entry;
    auto& entry = kept[nextReplaced];
    nextReplaced = (nextReplaced + 1) % KeptTracks;
    return entry;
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

std::shared_ptr<const SequenceIndex> sequenceIndex(const NewConnectedClip& track)
{
    thread_local KeptIndexes kept;
    thread_local std::size_t next_replaced = 0; // when every index is of the count now
    const std::uint64_t now = Foundation::structureChangeCount();
    for (const auto& entry : kept)
        if (entry.index && entry.changeCount == now && entry.track.lock().get() == &track)
            return entry.index;
    auto index = std::make_shared<const SequenceIndex>(walkSequence(track));
    // Counted again: a walk changes nothing, but an index made while something did is not kept.
    if (Foundation::structureChangeCount() == now)
        replaceable(kept, now, next_replaced) = {track.shared_from_this(), now, index};
    return index;
}

} // namespace Orbel::MotionFramework
