#pragma once
// The titles and graphics of one object track in the timeline, drawn through the ObjectClipDecorator; heights
// from 10 to 20 pixels. Its mouse trackers, snap times and menu come with the track's editing.
// Thread contract: main thread only.
#include "Kinemora/Timeline/Tracks/BasicClipTrackView.h"

class ObjectDocumentTrack;

class ObjectClipTrackView : public BasicClipTrackView {
public:
    ObjectClipTrackView(const Rectangle& frame, TimelineView* timeline,
                        const boost::shared_ptr<ObjectDocumentTrack>& objectTrack);

    void drawContent(QPainter& painter, const Rectangle& visibleRect) override;

    const boost::shared_ptr<ObjectDocumentTrack>& objectTrack() const { return m_object_track; }

private:
    const boost::shared_ptr<ObjectDocumentTrack> m_object_track;
};
