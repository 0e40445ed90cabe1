#include "Kinemora/Timeline/Tracks/ObjectClipTrackView.h"

#include "Kinemora/Timeline/Tracks/ObjectClipDecorator.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"

ObjectClipTrackView::ObjectClipTrackView(const Rectangle& frame, TimelineView* timeline,
                                         const boost::shared_ptr<ObjectDocumentTrack>& objectTrack)
    : BasicClipTrackView(frame, timeline, objectTrack, 10, 20)
    , m_object_track(objectTrack)
{
}

void ObjectClipTrackView::drawContent(QPainter& painter, const Rectangle&)
{
    drawClips(painter, std::make_shared<ObjectClipDecorator>(m_object_track), contentBounds());
}
