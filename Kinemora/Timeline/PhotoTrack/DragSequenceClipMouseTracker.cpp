/*
 * Tells clicks from drags on the photo track's sequence clips and carries out both. The press
 * adjusts the selection and records the first clip of the selected run, its start time, its
 * allowed range and the scale. Moves measure against those recorded values and either set a new
 * start time or hand over to drag-and-drop. The release reads m_moved to decide whether it was a
 * click. m_clicked_segment is also set by a press that is later declined, and the double click
 * relies on it.
 */
#include "Kinemora/Timeline/PhotoTrack/DragSequenceClipMouseTracker.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackLayout.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Core/Segment.h"
#include "OrbelFoundation/Exception.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<Orbel::MotionFramework::Segment> DragSequenceClipMouseTracker::segmentAt(const QPointF& point) const
{
    const Orbel::geometry::Point at(float(point.x()), float(point.y()));
    // There is no early exit: where boxes overlap, a later hit replaces an earlier one.
    std::shared_ptr<Orbel::MotionFramework::Segment> found;
    for (const auto& info : photoTrackView()->sequenceClipInfos()) {
        if (!info->rect.contains(at))
            continue;
        for (const auto& segment : photoTrackView()->segmentInfosForSequenceClip(*info))
            if (segment->rect.contains(at))
                found = segment->segment;
    }
    return found;
}

void DragSequenceClipMouseTracker::selectClickedSegmentAlone()
{
    DoThrowCheck(selection() != NULL);
    DoThrowCheck(m_clicked_segment != NULL);
    selection()->setSingleSelectedSegment(m_clicked_segment);
}

bool DragSequenceClipMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    m_clicked_segment = segmentAt(point);
    if (!m_clicked_segment)
        return false;
    const bool extend = holds(keys, Qt::ShiftModifier);
    const bool toggle = holds(keys, Qt::ControlModifier);
    const auto chosen = selection();
    if (extend || toggle || !chosen->selectionContainsSegment(m_clicked_segment))
        chosen->adjustSelectionUsingSegment(m_clicked_segment, extend, toggle);
    // Toggling can take away the last selected segment, which leaves nothing to drag.
    if (chosen->selectedSegments().empty())
        return false;
    const SelectionRange run = chosen->selectedSegmentRange();
    const auto& track = photoTrack();
    if (run.location == Orbel::MotionFramework::NOT_FOUND) {
        if (!extend && !toggle)
            selectClickedSegmentAlone();
        return false;
    }
    // The clip that moves is the one holding the run's first segment, which need not be the clip
    // under the pointer.
    m_clip = track->segmentAtIndex(run.location)->clip();
    m_first_clip = m_clip == track->firstSequenceClip();
    m_start_time = track->startTimeForSequenceClip(m_clip);
    track->calculateStartTimeRangeForSequenceClip(m_clip, m_earliest, m_latest);
    m_scale = timeline()->scale();
    m_moved = false;
    beginTracking();
    return true;
}

bool DragSequenceClipMouseTracker::mouseMove(const QPointF&, KeyState)
{
    if (!isTracking())
        return false;
    // Written as a negation so that a NaN scale is turned away along with zero and negative ones
    // before the divisions below.
    if (!(m_scale > 0))
        return true;
    // At a scale of 25, a clip that started at 8 and is pulled 50 pixels to the right asks for 8 +
    // 2 = 10.
    float time = float(m_mouse_delta.x()) / m_scale + m_start_time;
    if (!std::isfinite(time))
        return true;
    // Pulling a clip up or down leaves the track even without a sideways move.
    const bool pulledAway =
        std::fabs(m_mouse_delta.x()) < DragOutVertical && std::fabs(m_mouse_delta.y()) > DragOutVertical;
    // Once the clip has moved, a return to the original start time must still be applied, or the
    // clip would stay where the previous move put it.
    if (time != m_start_time)
        m_moved = true;
    else if (!m_moved && !pulledAway)
        return true;
    time = std::max(0.0f, time);

    // At a scale of 32 the 64 pixels are 2 seconds, so with a latest start of 9 the drag leaves
    // the track beyond 11.
    const float reach = DragOutDistance / m_scale;
    if (!photoTrackView()->dragOutDisabled() && (time < m_earliest - reach || time > m_latest + reach || pulledAway)) {
        // The selection leaves as it is: the release that follows keeps it.
        m_moved = true;
        // The live move is abandoned before the drag-and-drop starts, so the two do not run at
        // once.
        abortTracking();
        photoTrackView()->beginSequenceClipDrag(m_mouse_point);
        return false;
    }
    // Reached by a vertical pull while drag-out is disabled: no other start time was asked for, so
    // nothing is applied.
    if (!m_moved)
        return true;
    applyMove([this, time] {
        // The first clip has no transition before it to absorb a move.
        if (m_first_clip)
            return;
        photoTrack()->setStartTimeForSequenceClip(m_clip, time);
        m_changed = true;
    });
    // The start is read back from the track because the clip may not be where the pointer asked:
    // the first clip stays put, and time is not limited to the allowed range here.
    endChanges(m_track_view->trackStartTime() + MediaTime(photoTrack()->startTimeForSequenceClip(m_clip)));
    return true;
}

bool DragSequenceClipMouseTracker::mouseRelease(const QPointF&, KeyState keys)
{
    endTracking();
    // A plain press on a selected segment kept the selection in case a drag followed. Without a
    // move it was a click, so the selection now shrinks to that segment.
    if (!extendsOrToggles(keys) && !m_moved)
        selectClickedSegmentAlone();
    return true;
}

bool DragSequenceClipMouseTracker::mouseDoubleClick(const QPointF&, KeyState)
{
    if (!m_clicked_segment)
        return false;
    const auto segments = m_clicked_segment->clip()->segments();
    if (segments.empty())
        return false;
    const auto chosen = selection();
    chosen->setSingleSelectedSegment(segments.front());
    chosen->extendSelectionToSegment(segments.back());
    return true;
}
