#pragma once
// Draws the titles and graphics of an object track: a rounded gradient body (green for titles, blue for
// the others), the name, and the two stretch handles on a selected clip; and retimes a stretched clip.
// Thread contract: main thread only.
#include "Kinemora/Timeline/Tracks/BasicClipDecorator.h"

class ObjectDocumentTrack;

class ObjectClipDecorator : public BasicClipDecorator {
public:
    explicit ObjectClipDecorator(const boost::shared_ptr<ObjectDocumentTrack>& track);

    // The clip must be an object clip and the track an object track (failed checks otherwise).
    void drawClip(QPainter& painter, const ClipPtr& clip, const Orbel::geometry::Rectangle& bounds, float scale,
                  bool selected, const boost::shared_ptr<DocumentTrack>& track,
                  const MediaTime& trackStartTime) override;
    // Moves the clip to the start, then lets it end at start + duration wherever the track placed it.
    void setClip(const ClipPtr& clip, const MediaTime& startTime, const MediaTime& duration,
                 const boost::shared_ptr<DocumentTrack>& track) override;
    // False for a clip that is no object clip.
    bool isClipSelected(const std::shared_ptr<Selection>& selection, const ClipPtr& clip) const override;
};
