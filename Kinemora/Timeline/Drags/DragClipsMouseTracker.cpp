/*
 * Runs a clip drag from press to release. The press settles the selection and passes the selected
 * clips to trackDragClips, which records the edges and snap times that the moves compare against.
 * Each move snaps the pointer's travel, asks mapDraggedTracks for the target tracks and shifts the
 * clips in an undo group. The release ends the tracking and, when m_changed is still false,
 * handles the gesture as a click.
 */
#include "Kinemora/Timeline/Drags/DragClipsMouseTracker.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/Drags/CrossTrackMapping.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/BasicClipTrackView.h"
#include "Kinemora/Tracks/DocumentTrack.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "OrbelFoundation/Exception.h"

#include <cfloat>
#include <cmath>

namespace MF = Orbel::MotionFramework;

namespace {

const char* const DragClipsSource = "Kinemora/TrackView";

bool dragHolds(MouseTracker::KeyState keys, Qt::KeyboardModifier modifier)
{
    return (keys & static_cast<MouseTracker::KeyState>(modifier)) != 0;
}

// Null when the track's container is not a composited clip; callers check the result before using
// it.
std::shared_ptr<MF::NewCompositedClip> compositedClipOfTrack(const boost::shared_ptr<DocumentTrack>& track)
{
    return std::dynamic_pointer_cast<MF::NewCompositedClip>(track->clipContainer());
}

} // namespace

DragClipsMouseTracker::DragClipsMouseTracker(BasicClipTrackView* trackView)
    : TimelineMouseTracker(trackView)
    , m_clip_track_view(trackView)
{
}

bool DragClipsMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    const auto composited_clip = m_clip_track_view->compositedClip();
    DoThrowIn(DragClipsSource, composited_clip != NULL);
    const ClipPtr clip =
        m_clip_track_view->findClipForPoint(Orbel::geometry::Point(float(point.x()), float(point.y())));
    if (!clip)
        return false;
    const bool extend = dragHolds(keys, Qt::ShiftModifier);
    // On macOS, Qt by default reports the Command key as ControlModifier.
    const bool toggle = dragHolds(keys, Qt::ControlModifier);
    const std::shared_ptr<Selection> chosen = selection();
    bool selectionChanged = false;
    // An already selected clip leaves the selection alone for now, so a group can be dragged by
    // any of its clips.
    if (!isClipSelected(chosen, clip)) {
        TimelineView* view = timeline();
        view->setShowTrackingTime(true);
        view->setTrackingTime(mapXToTime(float(point.x())));
        adjustSelectionUsingClip(chosen, clip, extend, toggle);
        if (!extend && !toggle)
            setSingleSelectedClip(chosen, clip);
        view->setShowTrackingTime(false);
        selectionChanged = true;
    }
    // Copies the selection as it stands after any change above, since `chosen` is the shared
    // object that later clicks alter.
    const auto pressSelection = std::make_shared<Selection>(chosen);
    trackDragClips(point, keys, getSelectedClips(chosen), clip);
    // Counts the selection change as a change of the drag, so the release does not adjust the
    // selection a second time; with the toggle key held, that could undo the press.
    if (selectionChanged)
        m_changed = true;
    timeline()->documentWindow()->recordSelectionForUndo(pressSelection);
    return true;
}

void DragClipsMouseTracker::trackDragClips(const QPointF&, KeyState, const ClipSet& clips, const ClipPtr& clickedClip)
{
    m_drag_clips = clips;
    m_clicked_clip = clickedClip;
    m_earliest_clip.reset();
    m_latest_clip.reset();
    m_earliest_start = FLT_MAX;
    m_latest_end = FLT_MIN;
    for (const ClipPtr& clip : m_drag_clips) {
        const auto container = clip->clipContainer();
        const float s = container->startTimeForClip(clip).seconds();
        const float e = container->endTimeForClip(clip).seconds();
        // The null tests let the first clip set both edges, whatever the starting numbers. Clips
        // at 2 to 5 and 4 to 9 give an earliest start of 2 and a latest end of 9, taken from
        // different clips.
        if (!m_earliest_clip || s < m_earliest_start) {
            m_earliest_clip = clip;
            m_earliest_start = s;
        }
        if (!m_latest_clip || e > m_latest_end) {
            m_latest_clip = clip;
            m_latest_end = e;
        }
    }
    // moveClips takes this container as the track the drag starts from.
    m_clicked_container = clickedClip->clipContainer();
    m_clicked_start = m_clicked_container->startTimeForClip(clickedClip).seconds();
    m_clicked_end = m_clicked_container->endTimeForClip(clickedClip).seconds();
    m_snap_times.clear();
    timeline()->buildSnapTimes(m_snap_times, true);
    // Tracking begins last, when the values that the moves read are in place.
    beginTracking();
}

float DragClipsMouseTracker::snappedDistance(float dx) const
{
    if (!Preferences::instance()->snapToGrid())
        return dx;
    const TimelineView* view = timeline();
    // The track view's own snap test takes one clip, so it is asked only when the clicked clip
    // forms both outer edges of the drag.
    const bool single = m_clicked_clip == m_earliest_clip && m_clicked_clip == m_latest_clip;
    const MF::MediaTime pressTime = mapXToTime(float(m_mouse_press_point.x()));
    // The tests run in order of priority: the drag's outer edges, the clicked clip's edges, the
    // track view's test, then the pointer. The first match ends both the chain and the loop, so a
    // second snap cannot add to dx.
    for (const MF::MediaTime& snap : m_snap_times) {
        if (view->checkSnapTime(snap, m_earliest_start, dx) || view->checkSnapTime(snap, m_latest_end, dx)
            || view->checkSnapTime(snap, m_clicked_start, dx) || view->checkSnapTime(snap, m_clicked_end, dx)
            || (single && m_clip_track_view->checkSnapTime(snap, dx, m_clicked_clip))
            || view->checkSnapTime(snap, pressTime, dx))
            break;
    }
    return dx;
}

bool DragClipsMouseTracker::mouseMove(const QPointF& point, KeyState)
{
    if (!isTracking())
        return false;
    const float dx = float(m_mouse_delta.x());
    const float dy = float(m_mouse_delta.y());
    // Travel below one pixel on both axes is accepted without moving anything, so a press with a
    // tiny jitter can still end as a click.
    if (std::fabs(dx) < 1 && std::fabs(dy) < 1)
        return true;
    applyMove([&] { moveClips(point, snappedDistance(dx)); });
    return true;
}

void DragClipsMouseTracker::moveClips(const QPointF& point, float dx)
{
    TimelineView* view = timeline();
    const auto& views = view->trackViews();
    const TrackView::Point p(float(point.x()), float(point.y()));
    TrackView::Point local;
    std::shared_ptr<TrackView> current_track_view = view->findTrackViewForDragging(local, p);
    // Outside the track views, an end of the list is used. With the first view's origin at y 100,
    // a pointer at y 90 takes the last view and one at y 300 the first. An empty list leaves null,
    // which the check below rejects.
    if (!current_track_view && !views.empty())
        current_track_view = p.y() <= views.front()->frame().origin.y() ? views.back() : views.front();
    DoThrowIn(DragClipsSource, current_track_view != NULL);
    const boost::shared_ptr<DocumentTrack> current_track = current_track_view->track();
    DoThrowIn(DragClipsSource, current_track != NULL);

    const std::vector<boost::shared_ptr<DocumentTrack>> all_tracks = documentModel()->allTracks();
    // A track is found by its track clip: the container of its clips.
    const auto indexOfContainer = [&](const std::shared_ptr<MF::NewClipContainer>& container) {
        // Yields all_tracks.size() when no track has the container, so the result needs a range
        // check before it is used as an index.
        std::size_t index = 0;
        while (index < all_tracks.size() && all_tracks[index]->clipContainer() != container)
            ++index;
        return index;
    };
    std::vector<int> types;
    types.reserve(all_tracks.size());
    for (const auto& track : all_tracks)
        types.push_back(track->clipType());
    // A set, because several dragged clips can share a track and the mapping works on tracks.
    std::set<std::size_t> track_to_index;
    for (const ClipPtr& clip : m_drag_clips) {
        const std::size_t track = indexOfContainer(clip->clipContainer());
        DoThrowIn(DragClipsSource, track < all_tracks.size());
        track_to_index.insert(track);
    }
    const std::size_t primary_track_index = indexOfContainer(m_clicked_container);
    DoThrowIn(DragClipsSource, primary_track_index < all_tracks.size());
    std::size_t current_track_index = 0;
    while (current_track_index < all_tracks.size() && all_tracks[current_track_index] != current_track)
        ++current_track_index;
    // mapDraggedTracks indexes its input without checking, so both track positions have to be in
    // range before the call.
    DoThrowIn(DragClipsSource, current_track_index < all_tracks.size());
    const auto old_track_to_new_track =
        mapDraggedTracks(types, primary_track_index, current_track_index, track_to_index);

    // Converts pixels to seconds: 30 pixels at scale 20 are 1.5 seconds.
    const float shift = dx / view->scale();
    const auto document = documentModel();
    document->inUndoGroup([&] {
        for (const ClipPtr& clip : m_drag_clips) {
            const std::size_t track = indexOfContainer(clip->clipContainer());
            DoThrowIn(DragClipsSource, track < all_tracks.size());
            DoThrowIn(DragClipsSource, old_track_to_new_track.count(track) > 0);
            const auto new_composited_clip = compositedClipOfTrack(all_tracks[old_track_to_new_track.at(track)]);
            DoThrowIn(DragClipsSource, new_composited_clip != NULL);
            const auto composited_clip = compositedClipOfTrack(all_tracks[track]);
            DoThrowIn(DragClipsSource, composited_clip != NULL);
            // Start, frame and compositor are read before removeClip, while the old container
            // still holds the clip. They then go to the new container unchanged, so the clip
            // arrives at its old time.
            if (new_composited_clip != composited_clip) {
                const MF::MediaTime start = composited_clip->startTimeForClip(clip);
                const auto frame = composited_clip->frameForClip(clip);
                const auto compositor = composited_clip->clipCompositorForClip(clip);
                composited_clip->removeClip(clip);
                new_composited_clip->addClipCompositor(compositor, frame, start);
            }
            // Runs for clips that stay and clips that changed track, as both have their old start
            // here: a start of 4 and a shift of 1.5 give 5.5.
            new_composited_clip->setStartTimeForClip(
                clip, new_composited_clip->startTimeForClip(clip) + MF::MediaTime(shift));
            m_changed = true;
        }
    });
    // Called once per move, after the whole group, with the time under the pointer.
    endChanges(mapXToTime(float(point.x())));
}

bool DragClipsMouseTracker::mouseRelease(const QPointF&, KeyState keys)
{
    endTracking();
    // Reached with m_changed false when the pressed clip was already selected and no clip was
    // moved. The modifier keys are those held at the release, not at the press.
    if (!m_changed && m_clicked_clip) {
        const bool extend = dragHolds(keys, Qt::ShiftModifier);
        const bool toggle = dragHolds(keys, Qt::ControlModifier);
        adjustSelectionUsingClip(selection(), m_clicked_clip, extend, toggle);
        if (!extend && !toggle)
            setSingleSelectedClip(selection(), m_clicked_clip);
    }
    return true;
}
