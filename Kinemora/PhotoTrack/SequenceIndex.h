#pragma once
// The flat sequence of a photo track (TrackWalk's sequenceOf), made by one walk and kept until a connected
// clip's connectors change (a clip, group or transition inserted, removed or replaced anywhere: the
// connection change count), so that a run of questions about the sequence walks the track once. A walk that
// fails a check keeps nothing, so every question about a faulty track fails as a fresh walk would.
// The walk copies no shared pointers, so that a long track is indexed again cheaply after each edit: the
// index holds plain pointers, which are only good while no connector changed since it was asked for.
// So take a fresh one after each structural edit, and never keep one across edits.
// Thread contract: main thread only (a thread keeps its own indexes).
#include <cstddef>
#include <memory>
#include <vector>

#include "Kinemora/PhotoTrack/Connector.h"

namespace Orbel::MotionFramework {

class ClipConnector;
class NewClip;
class NewConnectedClip;
class Transition;

class SequenceIndex {
public:
    // walkSequence's entries, with its checks.
    explicit SequenceIndex(const NewConnectedClip& track);
    // The track's index after one clip went in at `position` through the connector `inserted`, made from
    // the index before: its entries with the new one, and the one ahead of it read again (a transition may
    // have moved there). Only the new connector's neighbours are read. Null where the connector is not
    // in a layout group of the track.
    static std::shared_ptr<const SequenceIndex> afterInsert(const NewConnectedClip& track, const SequenceIndex& before,
                                                            std::size_t position,
                                                            const std::shared_ptr<ClipConnector>& inserted);

    std::size_t size() const { return m_clips.size(); }
    // The entry at a position below size().
    Connector at(std::size_t index) const;
    // The entry's clip, without taking a shared pointer; null where a connector holds none.
    const NewClip* clipAt(std::size_t index) const { return m_clips.at(index); }
    // Every entry in order.
    std::vector<Connector> connectors() const;
    // The first position of the clip, or of the transition; NOT_FOUND when absent (and for null).
    unsigned int indexOfClip(const NewClip* clip) const;
    unsigned int indexOfTransition(const Transition* transition) const;

private:
    SequenceIndex() = default;

    std::vector<NewClip*> m_clips;
    std::vector<Transition*> m_transitions;
};

// The track's index as it stands now: kept from an earlier call when nothing structural changed since.
std::shared_ptr<const SequenceIndex> sequenceIndex(const NewConnectedClip& track);
// Keeps the index, made by the caller of an edit it knows, as the track's index as it stands now.
void keepSequenceIndex(const NewConnectedClip& track, std::shared_ptr<const SequenceIndex> index);

} // namespace Orbel::MotionFramework
