/*
 * Selects a transition by a press near the line that spans it. The first clip whose transition
 * line is close enough wins, and its transition is kept in m_transition. The moves then apply the
 * selection change with the modifiers held at that moment, not those of the press.
 */
#include "Kinemora/Timeline/PhotoTrack/SelectTransitionMouseTracker.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"

#include "OrbelFoundation/GeometryUtilities.h"

namespace {

constexpr float SpanTolerance = 6;

} // namespace

bool SelectTransitionMouseTracker::mousePress(const QPointF& point, KeyState)
{
    const Orbel::geometry::Point at(float(point.x()), float(point.y()));
    for (const auto& info : photoTrackView()->sequenceClipInfos()) {
        // A clip without a transition has no line to test.
        if (!info->transition)
            continue;
        const auto span = photoTrackView()->transitionSpan(*info, true);
        if (!Orbel::geometry::IsPointAlongLine(at, Orbel::geometry::Line(span.first, span.second), SpanTolerance))
            continue;
        m_transition = info->transition;
        beginTracking();
        return true;
    }
    return false;
}

bool SelectTransitionMouseTracker::mouseMove(const QPointF&, KeyState keys)
{
    return adjustSelection(keys, [this](bool extend, bool toggle) {
        const auto chosen = selection();
        chosen->adjustSelectionUsingTransition(m_transition, extend, toggle);
        // With no modifier the single selection comes last and replaces whatever the adjustment
        // left.
        if (!extend && !toggle)
            chosen->setSingleSelectedTransition(m_transition);
    });
}

bool SelectTransitionMouseTracker::mouseRelease(const QPointF&, KeyState)
{
    endTracking();
    return true;
}
