/*
 * Puts the titles and graphics of an object track on the timeline, where they can be dragged whole
 * or stretched by an edge. Drawing is left to the base's clip loop with a decorator for object
 * clips. The search for an edge lives here, beside the base's search for a whole clip, and shares
 * its mapping from time to x and its order from the top layer down.
 */
#include "Kinemora/Timeline/Tracks/ObjectClipTrackView.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/ObjectTrack/DragObjectClipsMouseTracker.h"
#include "Kinemora/Timeline/ObjectTrack/StretchObjectClipsMouseTracker.h"
#include "Kinemora/Timeline/Tracks/ObjectClipDecorator.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "OrbelFoundation/Exception.h"
#include "UILibrary/MouseTracking/MouseTrackerWidget.h"

namespace MF = Orbel::MotionFramework;

namespace {

const char* const ObjectTrackViewSource = "Kinemora/ObjectTrackView";

} // namespace

// The base holds the same track as a DocumentTrack; this pointer keeps the object type for the
// calls below.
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

void ObjectClipTrackView::addMouseTrackers(MouseTrackerWidget* widget)
{
    widget->addMouseTracker(std::make_shared<StretchObjectClipsMouseTracker>(this));
    widget->addMouseTracker(std::make_shared<DragObjectClipsMouseTracker>(this));
}

// Adds to `times` without clearing it. Selected clips are left out, and a null selection leaves
// none out. The times are the composition's own, without the track's start time.
void ObjectClipTrackView::buildSnapTimes(std::vector<MediaTime>& times, std::vector<MediaTime>&, bool,
                                         const std::shared_ptr<Selection>& selection)
{
    const auto& composited = m_object_track->compositedClip();
    for (const auto& clip : m_object_track->objectClips()) {
        if (selection && selection->selectionContainsObjectClip(clip))
            continue;
        times.push_back(composited->startTimeForClip(clip));
        times.push_back(composited->endTimeForClip(clip));
    }
}

BasicClipTrackView::ClipPtr ObjectClipTrackView::findClipEndForPoint(const Point& point,
                                                                     const std::list<ClipPtr>& clips,
                                                                     const Rectangle& bounds, unsigned& edge) const
{
    // basicClipTrack() also accepts audio tracks, so the kind is checked once more.
    DoThrowIn(ObjectTrackViewSource, basicClipTrack()->isObjectTrack());
    const auto composited = compositedClip();
    const float trackStart = trackStartTime().seconds();
    const float scale = timelineScale();
    const auto xOf = [&](const MediaTime& time) { return (time.seconds() + trackStart) * scale + bounds.origin.x(); };
    for (auto clip = clips.rbegin(); clip != clips.rend(); ++clip) {
        if (!std::dynamic_pointer_cast<MF::NewObjectClip>(*clip))
            continue;
        // Each band is 6 pixels wide and centred on its edge: a clip that starts at 2 s, with a
        // track start of 1 s, a scale of 50 and bounds at x 10, has its edge at 160 and its band
        // from 157 to 163. Only these bands are tested, so the body of a higher clip does not hide
        // the edge of a lower one.
        const Rectangle startBand(xOf(composited->startTimeForClip(*clip)) - 3, bounds.origin.y(), 6,
                                  bounds.size.height);
        const Rectangle endBand(xOf(composited->endTimeForClip(*clip)) - 3, bounds.origin.y(), 6, bounds.size.height);
        // On a clip narrower than 6 pixels the two bands overlap; the start is tested first and
        // wins there.
        if (startBand.contains(point)) {
            edge = 1;
            return *clip;
        }
        if (endBand.contains(point)) {
            edge = 2;
            return *clip;
        }
    }
    return nullptr;
}
