#pragma once
// The flat sequence of a photo track (TrackWalk's sequenceOf), made by one walk and kept until the model's
// structure changes (a clip, group or transition inserted, removed or replaced anywhere: OrbelFoundation's
// structure change count), so that a run of questions about the sequence walks the track once. A walk that
// fails a check keeps nothing, so every question about a faulty track fails as a fresh walk would.
// Thread contract: main thread only (a thread keeps its own indexes).
#include <cstddef>
#include <memory>
#include <vector>

#include "Kinemora/PhotoTrack/Connector.h"

namespace Orbel::MotionFramework {

class NewClip;
class NewConnectedClip;
class Transition;

class SequenceIndex {
public:
    explicit SequenceIndex(const std::vector<Connector>& sequence);

    std::size_t size() const { return m_clips.size(); }
    // The entry at a position below size().
    Connector at(std::size_t index) const;
    // Every entry in order.
    std::vector<Connector> connectors() const;
    // The first position of the clip, or of the transition; NOT_FOUND when absent (and for null).
    unsigned int indexOfClip(const NewClip* clip) const;
    unsigned int indexOfTransition(const Transition* transition) const;

private:
    // Held weakly, so that an index keeps no model object alive; the raw pointers are only compared.
    struct Entry {
        std::weak_ptr<NewClip> clip;
        std::weak_ptr<Transition> transition;
    };
    std::vector<Entry> m_entries;
    std::vector<const NewClip*> m_clips;
    std::vector<const Transition*> m_transitions;
};

// The track's index as it stands now: kept from an earlier call when nothing structural changed since.
std::shared_ptr<const SequenceIndex> sequenceIndex(const NewConnectedClip& track);

} // namespace Orbel::MotionFramework
