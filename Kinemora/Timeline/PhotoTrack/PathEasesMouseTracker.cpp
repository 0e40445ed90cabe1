/*
 * Changes the ease in or ease out of a selected path while its marker is dragged. The press
 * records the path, the marker that was hit and both eases; each move then computes the dragged
 * ease from its recorded value and the full distance since the press. Both eases are written to
 * the path's start key frame together, and the other one is also derived from its value at the
 * press. It is therefore pushed only as far as the current move needs and comes back when the
 * pointer does.
 */
#include "Kinemora/Timeline/PhotoTrack/PathEasesMouseTracker.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackLayout.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"

#include <algorithm>
#include <cmath>

bool PathEasesMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    if (extendsOrToggles(keys))
        return false;
    const auto chosen = selection();
    const float scale = timeline()->scale();
    for (const auto& info : photoTrackView()->segmentInfos()) {
        const auto path = info->path();
        // Markers of unselected paths cannot be grabbed, even when the point lies on them.
        if (!path || !chosen->selectionContainsSegment(path))
            continue;
        const PathTiming timing(*path);
        const PathHandles handles(*info, timing, scale);
        const bool onEaseOut = hitsHandle(point, handles.easeOut);
        if (!onEaseOut && !hitsHandle(point, handles.easeIn))
            continue;
        chosen->setSingleSelectedSegment(path);
        // A stored value that is no number counts as the ease's neutral end.
        m_ease_in_at_press = std::isfinite(timing.easeIn) ? timing.easeIn : 0.0f;
        m_ease_out_at_press = std::isfinite(timing.easeOut) ? timing.easeOut : 1.0f;
        m_ease_out = onEaseOut;
        m_path = path;
        beginTracking();
        return true;
    }
    return false;
}

bool PathEasesMouseTracker::mouseMove(const QPointF&, KeyState)
{
    if (!isTracking())
        return false;
    // Once a move has changed the eases, a zero distance must still be written to bring back the
    // values of the press.
    if (m_mouse_delta.x() == 0 && !m_changed)
        return true;
    const float scale = timeline()->scale();
    const float motion = m_path->motionDuration().seconds();
    const float pressed = m_ease_out ? m_ease_out_at_press : m_ease_in_at_press;
    // scale * motion is the width of the travel in pixels: at 50 pixels per second, 2 s of travel
    // is 100 pixels, so 25 pixels from an ease of 0.2 give 0.45.
    const float fraction = pressed + float(m_mouse_delta.x()) / (scale * motion);
    // Without travel (or scale) the fraction means nothing: the eases stay as they are.
    if (!(motion > 0) || !(scale > 0) || !std::isfinite(fraction))
        return true;
    const float ease = std::min(1.0f, std::max(0.0f, fraction));
    const auto keyFrame = m_path->startKeyFrame;
    applyMove([this, &keyFrame, ease] {
        // The enabled flags are passed on as they are. With eases 0.3 and 0.7, dragging the ease
        // out to 0.2 takes the ease in to 0.2 as well, and going on to 0.5 puts it back at 0.3.
        // Dragging the ease in to 0.9 likewise raises the ease out to 0.9.
        if (m_ease_out)
            keyFrame->setEaseInEnabled(keyFrame->easeInEnabled(), std::min(m_ease_in_at_press, ease),
                                       keyFrame->easeOutEnabled(), ease, false);
        else
            keyFrame->setEaseInEnabled(keyFrame->easeInEnabled(), ease, keyFrame->easeOutEnabled(),
                                       std::max(m_ease_out_at_press, ease), true);
        m_changed = true;
    });
    const auto& motionPath = m_path->motionPath;
    // The time shown is the dragged marker's own: the end of the hold plus the eased share of the
    // travel. With the hold ending at 12 s, 2 s of travel and an ease of 0.45, it is 12.9 s.
    endChanges(m_track_view->trackStartTime()
               + MediaTime(photoTrack()->startTimeForSequenceClip(motionPath)
                           + motionPath->durationToKeyFrame(keyFrame).seconds() + keyFrame->holdDuration().seconds()
                           + ease * keyFrame->motionDuration().seconds()));
    return true;
}

bool PathEasesMouseTracker::mouseRelease(const QPointF&, KeyState)
{
    endTracking();
    return true;
}
