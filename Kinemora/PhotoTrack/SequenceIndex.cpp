#include "Kinemora/PhotoTrack/SequenceIndex.h"

#include <algorithm>

#include "Kinemora/PhotoTrack/RecentTrackResults.h"
#include "Kinemora/PhotoTrack/TrackWalk.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Effects/Transition.h"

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
    thread_local RecentTrackResults<NewConnectedClip, SequenceIndex> kept;
    return kept.resultFor(track, [&track] { return std::make_shared<const SequenceIndex>(walkSequence(track)); });
}

} // namespace Orbel::MotionFramework
