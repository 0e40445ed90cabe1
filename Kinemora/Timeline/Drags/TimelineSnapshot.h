#pragma once
// A document's timeline at one moment, as a live drag needs it to return there: the timing memento of the
// whole movie and the layers of the audio and object tracks (clips may change tracks while dragged).
// Thread contract: main thread only.
#include "Kinemora/Timeline/Drags/TimelineTracksState.h"

#include <memory>
#include <vector>

class DocumentModel;

namespace Orbel::MotionFramework {
class TimelineState;
}

class TimelineSnapshot {
public:
    using TrackPtr = TimelineTracksState::TrackPtr;

    TimelineSnapshot() = default;
    TimelineSnapshot(const std::shared_ptr<DocumentModel>& document, const std::vector<TrackPtr>& tracks);

    // The document's audio tracks, then its object tracks: what a snapshot covers.
    static std::vector<TrackPtr> coveredTracks(const DocumentModel& document);

    // In one undo group of the document: the tracks' layers first, then the timing.
    void restore() const;

    bool isEmpty() const { return !m_document; }
    const std::shared_ptr<Orbel::MotionFramework::TimelineState>& state() const { return m_state; }
    const TimelineTracksState& tracksState() const { return m_tracks_state; }

private:
    std::shared_ptr<DocumentModel> m_document;
    std::shared_ptr<Orbel::MotionFramework::TimelineState> m_state;
    TimelineTracksState m_tracks_state;
};
