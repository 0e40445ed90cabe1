#pragma once
// The sound clips of one audio track in the timeline, drawn through the AudioClipDecorator; heights
// from 10 to 40 pixels. Its mouse trackers, snap times and menu come with the track's editing.
// Thread contract: main thread only.
#include "Kinemora/Timeline/Tracks/BasicClipTrackView.h"

class AudioDocumentTrack;

class AudioClipTrackView : public BasicClipTrackView {
public:
    AudioClipTrackView(const Rectangle& frame, TimelineView* timeline,
                       const boost::shared_ptr<AudioDocumentTrack>& audioTrack);

    void drawContent(QPainter& painter, const Rectangle& visibleRect) override;
    // The marker tracker first; the clip trackers follow with the track's editing.
    void addMouseTrackers(MouseTrackerWidget* widget) override;

    const boost::shared_ptr<AudioDocumentTrack>& audioTrack() const { return m_audio_track; }

private:
    const boost::shared_ptr<AudioDocumentTrack> m_audio_track;
};
