#pragma once
// The titles and graphics of one object track in the timeline, drawn through the ObjectClipDecorator; heights
// from 10 to 20 pixels. Its trackers stretch a clip by an edge and drag whole clips; it offers its clips'
// starts and ends for snapping. Thread contract: main thread only.
#include "Kinemora/Timeline/Tracks/BasicClipTrackView.h"

class ObjectDocumentTrack;

class ObjectClipTrackView : public BasicClipTrackView {
public:
    ObjectClipTrackView(const Rectangle& frame, TimelineView* timeline,
                        const boost::shared_ptr<ObjectDocumentTrack>& objectTrack);

    void drawContent(QPainter& painter, const Rectangle& visibleRect) override;
    // The edge stretch first, then the clip drag.
    void addMouseTrackers(MouseTrackerWidget* widget) override;
    // For every clip outside the selection, in clip order: its start and its end.
    void buildSnapTimes(std::vector<MediaTime>& times, std::vector<MediaTime>& more, bool flag,
                        const std::shared_ptr<Selection>& selection) override;

    // The top-layer object clip with an edge within 3 pixels of the point across the content band; `edge`
    // becomes 1 for its start and 2 for its end. Null, and `edge` untouched, when no edge is there.
    ClipPtr findClipEndForPoint(const Point& point, const std::list<ClipPtr>& clips, const Rectangle& bounds,
                                unsigned& edge) const;

    const boost::shared_ptr<ObjectDocumentTrack>& objectTrack() const { return m_object_track; }

private:
    const boost::shared_ptr<ObjectDocumentTrack> m_object_track;
};
