#pragma once
// The sound clips of one audio track in the timeline, drawn through the AudioClipDecorator; heights
// from 10 to 40 pixels. Its trackers drag markers, the handles of the single selected clip and whole
// clips; it offers its clips' edges, in and out points for snapping and fills a clip's context menu.
// Thread contract: main thread only.
#include "Kinemora/Timeline/Tracks/BasicClipTrackView.h"

class AudioDocumentTrack;

class AudioClipTrackView : public BasicClipTrackView {
public:
    AudioClipTrackView(const Rectangle& frame, TimelineView* timeline,
                       const boost::shared_ptr<AudioDocumentTrack>& audioTrack);

    void drawContent(QPainter& painter, const Rectangle& visibleRect) override;
    // Markers first, then the selected clip's handles, then the clip drag.
    void addMouseTrackers(MouseTrackerWidget* widget) override;
    // For every clip outside the selection: its start, its end, and its in and out points.
    void buildSnapTimes(std::vector<MediaTime>& times, std::vector<MediaTime>& more, bool flag,
                        const std::shared_ptr<Selection>& selection) override;
    // A single dragged clip snaps by its in point, else by its out point.
    bool checkSnapTime(const MediaTime& snapTime, float& dx,
                       const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip) override;
    // The clip under the point becomes the only selected audio clip; the menu gets the media file
    // commands, after the replace command and a separator when its file is missing.
    void buildContextMenu(const Point& localPoint, QMenu* menu) override;

    const boost::shared_ptr<AudioDocumentTrack>& audioTrack() const { return m_audio_track; }

private:
    const boost::shared_ptr<AudioDocumentTrack> m_audio_track;
};
