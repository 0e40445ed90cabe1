/*
 * Captures and puts back a document's timeline state together with the layers of a given list of
 * tracks.
 */
#include "Kinemora/Timeline/Drags/TimelineSnapshot.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"

#include "MotionFramework/Core/TimelineState.h"

TimelineSnapshot::TimelineSnapshot(const std::shared_ptr<DocumentModel>& document, const std::vector<TrackPtr>& tracks)
    : m_document(document)
    , m_state(document->getTimelineState())
    , m_tracks_state(tracks)
{
}

std::vector<TimelineSnapshot::TrackPtr> TimelineSnapshot::coveredTracks(const DocumentModel& document)
{
    std::vector<TrackPtr> tracks;
    for (const auto& track : document.allAudioTracks())
        tracks.push_back(track);
    for (const auto& track : document.allObjectTracks())
        tracks.push_back(track);
    return tracks;
}

// The document must be set: a default-made snapshot has none to call. Timing goes in last, over
// tracks that hold their own clips again.
void TimelineSnapshot::restore() const
{
    m_document->inUndoGroup([this] {
        m_tracks_state.restore();
        m_document->setTimelineState(m_state);
    });
}
