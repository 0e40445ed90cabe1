#pragma once
// The photos of one photo track in the timeline, heights from 16 to 100 pixels. For now each photo is a
// plain box from its start to its end; thumbnails, motion paths, transitions, its trackers, menu and
// drops come with the photo track's own drawing and editing. Thread contract: main thread only.
#include "Kinemora/Timeline/Tracks/TrackView.h"

class PhotoDocumentTrack;

class PhotoTrackView : public TrackView {
public:
    PhotoTrackView(const Rectangle& frame, TimelineView* timeline,
                   const boost::shared_ptr<PhotoDocumentTrack>& photoTrack);

    void drawContent(QPainter& painter, const Rectangle& visibleRect) override;

    const boost::shared_ptr<PhotoDocumentTrack>& photoTrack() const { return m_photo_track; }

private:
    const boost::shared_ptr<PhotoDocumentTrack> m_photo_track;
};
