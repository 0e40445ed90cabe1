/*
 * Handles the mouse on the track headers: one tracker changes the selection, the other changes a
 * track's height. Both find their track through the ruler's hit tests and keep their state from
 * the press to the release. In the selection tracker two flags decide whether the release still
 * has work to do. In the resize tracker the UndoPause doubles as the sign that a drag is running:
 * once it has resumed, further moves and the release leave the height alone.
 */
#include "Kinemora/Timeline/Ruler/TrackRulerTrackers.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/Drags/UndoPause.h"
#include "Kinemora/Timeline/Ruler/TrackRulerView.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/TrackView.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "OrbelFoundation/ExceptionManager.h"

#include <QCursor>

#include <cmath>

namespace {

bool trackRulerHolds(MouseTracker::KeyState keys, Qt::KeyboardModifier modifier)
{
    return (keys & static_cast<MouseTracker::KeyState>(modifier)) != 0;
}

Orbel::geometry::Point rulerPoint(const QPointF& point)
{
    return Orbel::geometry::Point(float(point.x()), float(point.y()));
}

std::shared_ptr<DocumentModel> rulerDocument(const TrackRulerView& ruler)
{
    return ruler.timelineView()->documentWindow()->documentModel();
}

} // namespace

DragTracksMouseTracker::DragTracksMouseTracker(TrackRulerView* ruler)
    : m_ruler(ruler)
{
}

// Shift and Control go to the selection as extend and toggle. Without either, the track is also
// made the single selected one. The selection is used unchecked here, so the caller must know that
// the ruler has one, as mousePress tests.
bool DragTracksMouseTracker::selectTrackAt(const QPointF& point, KeyState keys) const
{
    const auto view = m_ruler->findTrackViewForPoint(rulerPoint(point));
    if (!view)
        return false;
    const bool extend = trackRulerHolds(keys, Qt::ShiftModifier);
    const bool toggle = trackRulerHolds(keys, Qt::ControlModifier);
    const auto& selection = m_ruler->selection();
    selection->adjustSelectionUsingTrack(view->track(), extend, toggle);
    if (!extend && !toggle)
        selection->setSingleSelectedTrack(view->track());
    return true;
}

bool DragTracksMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    m_selected_on_press = false;
    m_moved = false;
    const auto view = m_ruler->findTrackViewForPoint(rulerPoint(point));
    if (!view || !m_ruler->selection())
        return false;
    // A selected track is left alone on the press, so a selection of several tracks survives until
    // mouseRelease knows that this was a click.
    if (m_ruler->selection()->selectionContainsTrack(view->track()))
        return true;
    selectTrackAt(point, keys);
    m_selected_on_press = true;
    return true;
}

bool DragTracksMouseTracker::mouseMove(const QPointF&, KeyState)
{
    // Once set, the flag stays set until the next press: going 20 pixels down and back again still
    // counts as a move.
    if (std::fabs(m_mouse_delta.y()) > 16)
        m_moved = true;
    return true;
}

bool DragTracksMouseTracker::mouseRelease(const QPointF& point, KeyState keys)
{
    if (m_moved || m_selected_on_press)
        return false;
    return selectTrackAt(point, keys);
}

bool DragTracksMouseTracker::mouseDoubleClick(const QPointF& point, KeyState)
{
    if (!m_ruler->findTrackViewForPoint(rulerPoint(point)) || !m_ruler->selection())
        return false;
    const auto tracks = rulerDocument(*m_ruler)->allTracks();
    if (tracks.empty())
        return false;
    // Selecting the first track and extending to the last takes in the whole list.
    m_ruler->selection()->setSingleSelectedTrack(tracks.front());
    m_ruler->selection()->extendSelectionToTrack(tracks.back());
    return true;
}

ResizeTracksMouseTracker::ResizeTracksMouseTracker(TrackRulerView* ruler)
    : m_ruler(ruler)
{
}

ResizeTracksMouseTracker::~ResizeTracksMouseTracker() = default;

bool ResizeTracksMouseTracker::mousePress(const QPointF& point, KeyState)
{
    m_moved = false;
    m_undo_pause.reset();
    m_track_view = m_ruler->findResizeTrackViewForPoint(rulerPoint(point));
    if (!m_track_view)
        return false;
    m_press_height = m_track_view->trackHeight();
    m_requested_height = m_press_height;
    m_undo_pause = std::make_unique<UndoPause>(rulerDocument(*m_ruler));
    return true;
}

bool ResizeTracksMouseTracker::mouseMove(const QPointF&, KeyState)
{
    if (!m_undo_pause || !m_undo_pause->isPaused())
        return false;
    // Counted from the press height, not from the last move, so clamped or rounded steps do not
    // add up. y points upwards: from a height of 72, a delta of -10 (down) asks for 82.
    m_requested_height = m_press_height - float(m_mouse_delta.y());
    try {
        m_track_view->setTrackHeight(m_requested_height);
    } catch (...) {
        try {
            restorePressHeight();
        } catch (...) {
            // A second failure is logged here so that the throw below still passes on the first
            // one.
            Orbel::Foundation::ExceptionManager::instance().logStandardException("ResizeTracksMouseTracker::mouseMove");
        }
        throw;
    }
    // The widget's move at the press point is no movement.
    if (m_mouse_delta.y() != 0)
        m_moved = true;
    return true;
}

bool ResizeTracksMouseTracker::mouseRelease(const QPointF&, KeyState)
{
    if (!m_undo_pause || !m_undo_pause->isPaused())
        return true;
    if (!m_moved) {
        m_undo_pause->resume();
        return true;
    }
    // Back to the press height unrecorded, then the final height as the one undo step.
    restorePressHeight();
    const auto document = rulerDocument(*m_ruler);
    // Runs after restorePressHeight has switched undo on again, so the recorded step goes from the
    // press height to the requested one.
    document->inUndoGroup([this] { m_track_view->setTrackHeight(m_requested_height); });
    return true;
}

bool ResizeTracksMouseTracker::mouseReleaseLost(KeyState)
{
    if (m_undo_pause && m_undo_pause->isPaused())
        restorePressHeight();
    return true;
}

// The height is set while undo is still paused, which keeps it unrecorded, and undo resumes on the
// failing path as well. Clearing m_moved drops the drag's movement.
void ResizeTracksMouseTracker::restorePressHeight()
{
    m_moved = false;
    try {
        m_track_view->setTrackHeight(m_press_height);
    } catch (...) {
        m_undo_pause->resume();
        throw;
    }
    m_undo_pause->resume();
}

bool ResizeTracksMouseTracker::mouseCursor(const QPointF& point, KeyState, QCursor& cursor)
{
    if (!m_ruler->findResizeTrackViewForPoint(rulerPoint(point)))
        return false;
    cursor = QCursor(Qt::SplitVCursor);
    return true;
}
