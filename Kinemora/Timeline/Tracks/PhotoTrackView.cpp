#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"

#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/Core/Clip.h"

#include <QPainter>

PhotoTrackView::PhotoTrackView(const Rectangle& frame, TimelineView* timeline,
                               const boost::shared_ptr<PhotoDocumentTrack>& photoTrack)
    : TrackView(frame, timeline, photoTrack, 16, 100)
    , m_photo_track(photoTrack)
{
}

void PhotoTrackView::drawContent(QPainter& painter, const Rectangle&)
{
    const Rectangle bounds = contentBounds();
    const float trackStart = trackStartTime().seconds();
    painter.save();
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(QColor(200, 208, 224));
    for (const auto& clip : m_photo_track->sequenceClips()) {
        const float start = m_photo_track->startTimeForSequenceClip(clip) + trackStart;
        const float x0 = mapTimeToX(start);
        const float x1 = mapTimeToX(start + clip->duration().seconds());
        painter.drawRoundedRect(QRectF(x0, bounds.origin.y() + 2, x1 - x0, bounds.size.height - 4), 4, 4);
    }
    painter.restore();
}
