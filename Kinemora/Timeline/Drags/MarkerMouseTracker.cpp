/*
 * Turns a press, its moves and the release into changes of the marker selection and of marker
 * times. The press finds the marker under the pointer, settles the selection and copies it into a
 * set; a move shifts that set from the restored press state, and the release ends tracking before
 * it looks at whether anything changed. The set is not refreshed during a drag, so the markers
 * chosen at the press are the ones that move.
 */
#include "Kinemora/Timeline/Drags/MarkerMouseTracker.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/TrackView.h"

#include "MotionFramework/Core/Marker.h"
#include "OrbelFoundation/Exception.h"

#include <QRectF>

namespace {

const char* const Source = "Kinemora/TrackView";

bool holds(MouseTracker::KeyState keys, Qt::KeyboardModifier modifier)
{
    return (keys & static_cast<MouseTracker::KeyState>(modifier)) != 0;
}

template <typename Set>
boost::unordered_set<std::shared_ptr<Orbel::MotionFramework::NewMarker>> asSet(const Set& markers)
{
    return {markers.begin(), markers.end()};
}

} // namespace

MarkerMouseTracker::MarkerMouseTracker(TrackView* trackView)
    : TimelineMouseTracker(trackView)
{
}

bool MarkerMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    const std::shared_ptr<Selection> chosen = selection();
    m_selected_markers = asSet(chosen->selectedMarkers());
    m_clicked_marker.reset();
    for (const auto& info : m_track_view->markerInfos()) {
        const float x = timeline()->mapTimeToX(info->time);
        // Half-open, as QRectF::contains is not.
        const QRectF hit(x - 5, info->y, 10, 10);
        if (point.x() >= hit.left() && point.x() < hit.right() && point.y() >= hit.top() && point.y() < hit.bottom()) {
            m_clicked_marker = info->marker;
            break;
        }
    }
    if (!m_clicked_marker)
        return false;
    const bool extend = holds(keys, Qt::ShiftModifier);
    const bool toggle = holds(keys, Qt::ControlModifier);
    // A plain press on an already selected marker leaves the selection alone, so the whole group
    // can be dragged.
    if (extend || toggle || !chosen->selectionContainsMarker(m_clicked_marker)) {
        chosen->adjustSelectionUsingMarker(m_clicked_marker, extend, toggle);
        m_selected_markers = asSet(chosen->selectedMarkers());
    }
    beginTracking();
    return true;
}

bool MarkerMouseTracker::mouseMove(const QPointF& point, KeyState)
{
    if (m_finished)
        return false;
    if (m_mouse_delta == QPointF(0, 0))
        return true;
    // Subtracting the time at x 0 takes out the view's offset: if 0 maps to 2 s and 30 to 5 s, a
    // delta of 30 gives 3 s.
    const auto shift = mapXToTime(float(m_mouse_delta.x())) - mapXToTime(0);
    applyMove([this, shift] {
        for (const auto& marker : m_selected_markers)
            marker->setMarkerTime(marker->markerTime() + shift);
        m_changed = true;
    });
    endChanges(mapXToTime(float(point.x())));
    return true;
}

bool MarkerMouseTracker::mouseRelease(const QPointF&, KeyState keys)
{
    endTracking();
    if (!holds(keys, Qt::ShiftModifier) && !holds(keys, Qt::ControlModifier) && !m_changed) {
        DoThrowIn(Source, selection() != NULL);
        DoThrowIn(Source, m_clicked_marker != NULL);
        selection()->setSingleSelectedMarker(m_clicked_marker);
    }
    return true;
}
