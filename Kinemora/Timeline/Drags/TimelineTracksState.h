#pragma once
// The layers of a document's audio and object tracks at one moment, which the document's timeline state
// does not hold: a drag may move clips from one track to another, and restoring puts every compositor
// back into its own track, in its own order, with its frame and start.
// Thread contract: main thread only.
#include "Kinemora/Timeline/Drags/ClipInfo.h"

#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/unordered_map.hpp>

class DocumentTrack;

class TimelineTracksState {
public:
    using TrackPtr = boost::shared_ptr<DocumentTrack>;

    TimelineTracksState() = default;
    // Takes the snapshot; a photo track fails "ASSERT FAILED track->isObjectTrack() || track->isAudioTrack()".
    explicit TimelineTracksState(const std::vector<TrackPtr>& tracks);

    // Empties every covered track first, then refills each from the snapshot, bottom layer first.
    void restore() const;

    const std::vector<ClipInfo>& clipInfos(const TrackPtr& track) const;

private:
    std::vector<TrackPtr> m_tracks;
    boost::unordered_map<TrackPtr, std::vector<ClipInfo>> m_track_to_clips;
};
