/*
 * Draws, lists and finds the clips of a track through its composited clip, whether the track holds
 * audio or objects. The clip list runs from the bottom layer to the top: drawing walks it forwards
 * so that later clips cover earlier ones, and hit testing walks it backwards so that the clip seen
 * on top is found first. Both use the same mapping from time to x, which must stay in step.
 */
#include "Kinemora/Timeline/Tracks/BasicClipTrackView.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/Ruler/RulerDrawing.h"
#include "Kinemora/Timeline/Tracks/BasicClipDecorator.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/Marker.h"
#include "OrbelFoundation/Exception.h"

#include <QPainter>
#include <QPointF>

namespace {

const char* const BasicTrackViewSource = "Kinemora/TrackView";

} // namespace

BasicClipTrackView::BasicClipTrackView(const Rectangle& frame, TimelineView* timeline,
                                       const boost::shared_ptr<DocumentTrack>& track, float minimumHeight,
                                       float maximumHeight)
    : TrackView(frame, timeline, track, minimumHeight, maximumHeight)
{
}

const boost::shared_ptr<DocumentTrack>& BasicClipTrackView::basicClipTrack() const
{
    DoThrowIn(BasicTrackViewSource, track()->isAudioTrack() || track()->isObjectTrack());
    return track();
}

std::shared_ptr<Orbel::MotionFramework::NewCompositedClip> BasicClipTrackView::compositedClip() const
{
    const auto& clipTrack = basicClipTrack();
    // basicClipTrack() has already ruled out other kinds of track, so a null audio track here
    // means an object track.
    if (const auto audio = clipTrack->audioTrack())
        return audio->compositedClip();
    return clipTrack->objectTrack()->compositedClip();
}

void BasicClipTrackView::drawClips(QPainter& painter, const std::shared_ptr<BasicClipDecorator>& decorator,
                                   const Rectangle& bounds)
{
    painter.save();
    const auto composited = compositedClip();
    const auto& selection = documentWindow()->selection();
    const float scale = timelineScale();
    const MediaTime start = trackStartTime();
    for (const auto& clip : composited->clips()) {
        const bool selected = decorator->isClipSelected(selection, clip);
        decorator->drawClip(painter, clip, bounds, scale, selected, track(), start);
        const MediaTime clipStart = composited->startTimeForClip(clip);
        // Markers are drawn straight after their own clip, so a higher clip that overlaps it also
        // covers them. Marker times count from the clip's start: a marker at 1 s in a clip that
        // starts at 3 s is drawn at 4 s of track time.
        for (const auto& marker : clip->markers())
            DrawMarkerAt(painter, QPointF(mapTimeToX(clipStart + marker->markerTime()), bounds.origin.y()),
                         selection->selectionContainsMarker(marker));
    }
    painter.restore();
}

TrackView::MarkerInfoList BasicClipTrackView::markerInfos()
{
    MarkerInfoList infos;
    const auto composited = compositedClip();
    for (const auto& clip : composited->clips()) {
        const MediaTime clipStart = composited->startTimeForClip(clip);
        for (const auto& marker : clip->markers())
            infos.push_back(std::make_shared<MarkerInfo>(marker, clipStart + marker->markerTime(), frame().origin.y()));
    }
    return infos;
}

BasicClipTrackView::ClipPtr BasicClipTrackView::findClipForPoint(const Point& point) const
{
    return findClipForPoint(point, compositedClip()->clips(), contentBounds());
}

// The caller may pass a list of its own, but the start and end times are looked up in this track's
// composited clip, so the clips must belong to it.
BasicClipTrackView::ClipPtr BasicClipTrackView::findClipForPoint(const Point& point, const std::list<ClipPtr>& clips,
                                                                 const Rectangle& bounds) const
{
    const auto composited = compositedClip();
    const float scale = timelineScale();
    const float trackStart = trackStartTime().seconds();
    // With one clip from 0 to 4 s and a higher one from 3 to 6 s, a point at 3.5 s gives the
    // higher one.
    for (auto clip = clips.rbegin(); clip != clips.rend(); ++clip) {
        const float s = composited->startTimeForClip(*clip).seconds();
        const float e = composited->endTimeForClip(*clip).seconds();
        const float x0 = (s + trackStart) * scale + bounds.origin.x();
        const float x1 = (e + trackStart) * scale + bounds.origin.x();
        // The band grows by 2 pixels at the bottom only: bounds at y 100 with height 20 give 98 to
        // 120. The added height makes up for the lowered origin and keeps the top edge in place.
        const Rectangle hit(x0, bounds.origin.y() - 2, x1 - x0, bounds.size.height + 2);
        if (hit.contains(point))
            return *clip;
    }
    return nullptr;
}
