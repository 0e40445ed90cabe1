// Dragging titles and graphics on the preview as one live drag with snapping.
#include "Kinemora/Preview/DragObjectClipMouseTracker.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preview/PreviewGLWidget.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Preview/SnapBehavior.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Window/DocumentWindowServices.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/Playback/Player.h"
#include "OrbelFoundation/Exception.h"

#include <vector>

using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::NewObjectClip;

namespace {

// Each key is a single bit, so the release can test for both at once with one combined mask.
constexpr MouseTracker::KeyState ShiftKey = 0x02000000;
constexpr MouseTracker::KeyState CommandKey = 0x04000000;

} // namespace

DragObjectClipMouseTracker::DragObjectClipMouseTracker(PreviewView* preview)
    : m_preview(preview)
{
}

DragObjectClipMouseTracker::~DragObjectClipMouseTracker() = default;

// Gathers all the state that the moves and the release work from: the start locations, the clip
// that was hit, the dragged set and the snapping guides. It returns true only when a clip was hit,
// and only then is undo switched off.
bool DragObjectClipMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    DocumentWindowServices* window = m_preview->documentWindow();
    const std::shared_ptr<Selection>& selection = window->selection();
    const auto selected = selection->selectedObjectClips();
    m_dragged_clips = std::unordered_set<ObjectClipPtr>(selected.begin(), selected.end());

    const Rectangle movie = m_preview->movieRectangle();
    const auto& player = m_preview->player();
    // Without a player the press is judged at time zero, so only clips covering that time count as
    // active.
    const auto t = player ? player->playTime() : Orbel::MotionFramework::MEDIA_TIME_ZERO;

    m_moved = false;
    m_hit_clip.reset();
    m_start_locations.clear();
    PreviewView::ObjectClipSet visible;
    const Point pressPoint(float(point.x()), float(point.y()));
    const auto document = window->documentModel();
    for (const auto& track : document->allObjectTracks()) {
        for (const auto& clip : track->objectClips()) {
            // Every clip is recorded, selected or not, because the selection may still change
            // further down and restoreStartLocations() looks up whatever ends up in the dragged
            // set.
            m_start_locations[clip] = clip->location();
            const bool isSelected = selection->selectionContainsObjectClip(clip);
            const bool inside = clip->containsPoint(pressPoint, movie);
            // Both ends count: a clip running from 2 s to 5 s is still active at exactly 5 s.
            const bool active = clip->objectClipStartTime() <= t && clip->objectClipEndTime() >= t;
            if (!m_hit_clip && inside && (isSelected || active))
                m_hit_clip = clip;
            if (active)
                visible.insert(clip);
        }
    }
    // A miss clears the selection even with Shift or Command held, and leaves before undo is
    // touched, so no matching enableUndo() is needed.
    if (!m_hit_clip) {
        selection->removeAllSelections();
        return false;
    }
    const bool shift = keys & ShiftKey;
    const bool command = keys & CommandKey;
    // A plain press on an already selected clip keeps the whole selection so that the group can be
    // dragged together. If no move follows, the release narrows it to the clicked clip.
    if (shift || command || !selection->selectionContainsObjectClip(m_hit_clip)) {
        selection->adjustSelectionUsingObjectClip(m_hit_clip, shift, command);
        const auto adjusted = selection->selectedObjectClips();
        m_dragged_clips = std::unordered_set<ObjectClipPtr>(adjusted.begin(), adjusted.end());
    }
    // Built once per drag, and only after the selection is settled, because the guides depend on
    // which clips are being dragged.
    m_snap_behavior = m_preview->buildSnapPointsForTime(t, movie, visible, m_dragged_clips);
    document->disableUndo();
    return true;
}

void DragObjectClipMouseTracker::restoreStartLocations()
{
    const auto document = m_preview->documentWindow()->documentModel();
    document->beginUndoGroup();
    for (const auto& clip : m_dragged_clips)
        clip->setLocation(m_start_locations[clip]);
    document->endUndoGroup();
}

// Works out each position afresh from the start locations rather than from the previous move, so
// snapping offsets do not add up over a drag.
bool DragObjectClipMouseTracker::mouseMove(const QPointF& /*point*/, KeyState /*keys*/)
{
    // The raw delta: Shift does not lock the drag to an axis.
    const float dx = float(m_mouse_delta.x());
    const float dy = float(m_mouse_delta.y());
    // A zero delta does not set m_moved, so a press that never moves is still handled as a click.
    if (dx == 0.0f && dy == 0.0f)
        return true;
    // The frames read below depend on where the clips are, so the clips must be back at their
    // start first.
    restoreStartLocations();

    const Rectangle movie = m_preview->movieRectangle();
    const float X = movie.origin.x(), Y = movie.origin.y(), W = movie.size.width, H = movie.size.height;
    std::vector<std::shared_ptr<SnappableObject>> objects;
    for (const auto& clip : m_dragged_clips) {
        const Rectangle frame = clip->calculateFrameForDestinationRect(movie);
        const Point& start = m_start_locations[clip];
        // Subtracting half of (fw + 2 * fx) cancels fx and leaves -fw / 2, which centres the frame
        // on the moved location. With fx = 300, fw = 200, X = 0, W = 800, start.x() = 0.5 and dx =
        // 10, the left edge is 300 - 400 + 410 = 310.
        const float fx = frame.origin.x(), fy = frame.origin.y(), fw = frame.size.width, fh = frame.size.height;
        // The frame at its start, moved by the delta.
        objects.push_back(std::make_shared<SnappableRectangleObject>(
            Rectangle(fx - (fw + fx + fx) * 0.5f + (start.x() * W + X + dx),
                      fy - (fh + fy + fy) * 0.5f + (start.y() * H + Y + dy), fw, fh)));
    }
    // One offset is found for all the objects together, so the dragged clips keep their distances
    // from each other.
    const Point snap = m_snap_behavior ? m_snap_behavior->snapObjects(objects) : Point(0.0f, 0.0f);
    // Locations are fractions of the movie rectangle: dx = 36 with a snap of 4 in a movie 800 wide
    // gives 40 / 800 = 0.05.
    const float du = (dx + snap.x()) / W;
    const float dv = (dy + snap.y()) / H;

    const auto document = m_preview->documentWindow()->documentModel();
    document->beginUndoGroup();
    for (const auto& clip : m_dragged_clips) {
        const Point& start = m_start_locations[clip];
        clip->setLocation(Point(start.x() + du, start.y() + dv));
    }
    document->endUndoGroup();
    m_moved = true;
    m_preview->updateModel();
    return true;
}

bool DragObjectClipMouseTracker::mouseRelease(const QPointF& /*point*/, KeyState keys)
{
    DocumentWindowServices* window = m_preview->documentWindow();
    // clang-format off
    DoThrowCheck(window->selection() != NULL);
    // clang-format on
    if (!(keys & (ShiftKey | CommandKey)) && !m_moved)
        window->selection()->setSingleSelectedObjectClip(m_hit_clip);

    // Read before the restore below, which overwrites the locations the drag arrived at.
    std::unordered_map<ObjectClipPtr, Point> finalLocations;
    for (const auto& clip : m_dragged_clips) {
        const auto object_clip = std::dynamic_pointer_cast<NewObjectClip>(clip);
        // clang-format off
        DoThrowCheck(object_clip != NULL);
        // clang-format on
        finalLocations[clip] = object_clip->location();
    }
    // Done while undo is still off, so the group recorded afterwards leads from the start
    // locations straight to the final ones, without the steps between.
    if (m_moved)
        restoreStartLocations();
    const auto document = window->documentModel();
    // Runs for a click as well, since every press that hit a clip switched undo off.
    document->enableUndo();
    if (m_moved) {
        document->beginUndoGroup();
        for (const auto& clip : m_dragged_clips)
            clip->setLocation(finalLocations[clip]);
        document->endUndoGroup();
    }
    return true;
}
