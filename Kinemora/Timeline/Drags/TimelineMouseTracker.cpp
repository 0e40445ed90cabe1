/*
 * Runs a drag as a series of restores around one start snapshot. beginTracking records the start
 * and pauses undo; applyMove restores the start before it runs the change, so moves do not add up;
 * endTracking replays the result with undo on, while abortTracking returns to the start. The undo
 * pause and the finished flag together tell whether a drag is under way, which is why a second end
 * or abort returns at once.
 */
#include "Kinemora/Timeline/Drags/TimelineMouseTracker.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Timeline/Drags/UndoPause.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/TrackView.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "OrbelFoundation/ExceptionManager.h"

#include <exception>

using Orbel::MotionFramework::MediaTime;

TimelineMouseTracker::TimelineMouseTracker(TrackView* trackView)
    : m_track_view(trackView)
{
}

TimelineMouseTracker::~TimelineMouseTracker() = default;

TimelineView* TimelineMouseTracker::timeline() const
{
    return m_track_view->timelineView();
}

std::shared_ptr<DocumentModel> TimelineMouseTracker::documentModel() const
{
    return timeline()->documentWindow()->documentModel();
}

std::shared_ptr<Selection> TimelineMouseTracker::selection() const
{
    return timeline()->documentWindow()->selection();
}

MediaTime TimelineMouseTracker::mapXToTime(float x) const
{
    return timeline()->mapXToTime(x);
}

void TimelineMouseTracker::beginTracking()
{
    const std::shared_ptr<DocumentModel> document = documentModel();
    // The track list is taken once and reused for the final snapshot in endTracking, so both cover
    // the same tracks.
    m_tracks = TimelineSnapshot::coveredTracks(*document);
    timeline()->beginTracking();
    m_start = TimelineSnapshot(document, m_tracks);
    m_undo_pause = std::make_unique<UndoPause>(document);
    m_changed = false;
    m_finished = false;
}

bool TimelineMouseTracker::isTracking() const
{
    return !m_finished && m_undo_pause && m_undo_pause->isPaused();
}

void TimelineMouseTracker::beginChanges()
{
    m_start.restore();
}

void TimelineMouseTracker::endChanges(const MediaTime& time)
{
    timeline()->setShowTrackingTime(true);
    timeline()->setTrackingTime(time);
    timeline()->continueTracking();
}

void TimelineMouseTracker::endTracking()
{
    if (!isTracking())
        return;
    TimelineView* view = timeline();
    view->setShowTrackingTime(false);
    // Read the result before the start is restored, or the dragged state would be lost.
    const TimelineSnapshot final(documentModel(), m_tracks);
    if (m_changed) {
        try {
            // Go back to the start while undo is still paused, so that final.restore() below, run
            // with undo on, spans the whole drag from press to result.
            m_start.restore();
        } catch (...) {
            // The drag cannot be committed: undo comes back on with the press state as far as it returned.
            m_undo_pause->resume();
            view->endTracking();
            throw;
        }
    }
    m_undo_pause->resume();
    view->endTracking();
    if (!m_changed)
        return;
    // The timeline counts as tracking while the final state lands, so it neither rescales nor resizes.
    view->toggleInTracking();
    try {
        final.restore();
    } catch (...) {
        view->toggleInTracking();
        throw;
    }
    view->toggleInTracking();
}

void TimelineMouseTracker::abortTracking()
{
    if (!isTracking())
        return;
    m_finished = true;
    TimelineView* view = timeline();
    view->setShowTrackingTime(false);
    // Holds a failed restore until undo and the view have been switched back, then it is passed
    // on.
    std::exception_ptr failure;
    try {
        m_start.restore();
    } catch (...) {
        failure = std::current_exception();
    }
    m_undo_pause->resume();
    view->endTracking();
    if (failure)
        std::rethrow_exception(failure);
}

bool TimelineMouseTracker::mouseReleaseLost(KeyState)
{
    abortTracking();
    return true;
}

void TimelineMouseTracker::applyMove(const std::function<void()>& change)
{
    try {
        beginChanges();
        change();
    } catch (...) {
        try {
            abortTracking();
        } catch (...) {
            // A second failure is only logged, so the rethrow below still carries the exception
            // that broke the move.
            Orbel::Foundation::ExceptionManager::instance().logStandardException("TimelineMouseTracker::abortTracking");
        }
        throw;
    }
}
