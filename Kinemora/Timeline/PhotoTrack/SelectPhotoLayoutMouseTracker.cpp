/*
 * Selects a layout group through its bar. The press only finds the bar under the point and keeps
 * its layout in m_layout; the selection is changed by the moves, through adjustSelection.
 */
#include "Kinemora/Timeline/PhotoTrack/SelectPhotoLayoutMouseTracker.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"

bool SelectPhotoLayoutMouseTracker::mousePress(const QPointF& point, KeyState)
{
    // Without this test, bars that are not shown could still take presses.
    if (!photoTrackView()->showLayout())
        return false;
    const Orbel::geometry::Point at(float(point.x()), float(point.y()));
    for (const auto& layout : photoTrack()->layouts()) {
        if (!photoTrackView()->layoutBarRect(*layout).contains(at))
            continue;
        m_layout = layout;
        beginTracking();
        return true;
    }
    return false;
}

bool SelectPhotoLayoutMouseTracker::mouseMove(const QPointF&, KeyState keys)
{
    return adjustSelection(keys, [this](bool extend, bool toggle) {
        const auto chosen = selection();
        chosen->adjustSelectionUsingPhotoLayout(m_layout, extend, toggle);
        // Runs after the adjustment, so without a modifier the outcome is this layout alone.
        if (!extend && !toggle)
            chosen->setSingleSelectedPhotoLayout(m_layout);
    });
}

bool SelectPhotoLayoutMouseTracker::mouseRelease(const QPointF&, KeyState)
{
    endTracking();
    return true;
}
