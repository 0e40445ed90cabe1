/*
 * Turns presses on the key-frame strip into selection changes and key-frame commands. Each tracker
 * keeps just the strip's view and looks up the path or cell under the point again for each event,
 * so no state passes from a press to the moves and releases, which are accepted without effect. A
 * press that finds no target returns false and changes nothing, so another tracker can take it.
 * Changes go through the document window: the path and key-frame trackers alter its selection, the
 * button tracker calls its insert and clear commands.
 */
#include "Kinemora/Timeline/KeyFrames/KeyFrameViewMouseTrackers.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/KeyFrames/KeyFrameView.h"
#include "Kinemora/Timeline/KeyFrames/KeyFrameViewCell.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/GeometryUtilities.h"

namespace {

constexpr float KeyFramePathTolerance = 6;

bool keyFrameStripExtends(MouseTracker::KeyState keys)
{
    return (keys & Qt::ShiftModifier) != 0;
}

// Qt reports the Command key as ControlModifier on macOS by default, so the same test serves both
// keyboards.
bool keyFrameStripToggles(MouseTracker::KeyState keys)
{
    return (keys & Qt::ControlModifier) != 0;
}

Orbel::geometry::Point keyFrameStripPoint(const QPointF& point)
{
    return Orbel::geometry::Point(float(point.x()), float(point.y()));
}

} // namespace

// Paths

KeyFrameViewMotionPathMouseTracker::KeyFrameViewMotionPathMouseTracker(KeyFrameView* view)
    : m_key_frame_view(view)
{
}

std::shared_ptr<Orbel::MotionFramework::Path>
KeyFrameViewMotionPathMouseTracker::hitTestForMotionPath(const QPointF& point) const
{
    const auto motionPath = m_key_frame_view->commonMotionPath();
    if (!motionPath || KeyFrameView::showsBlankSlide(motionPath))
        return nullptr;
    // An arrow is tested as the straight line between the anchor points of the cells of its two
    // key frames, found through their indices in the motion path. Neighbouring arrows can both lie
    // within the tolerance near a shared key frame; the earlier path in the list then wins.
    for (const auto& path : motionPath->paths()) {
        const QPointF from = m_key_frame_view->anchorPointAtIndex(motionPath->indexOfKeyFrame(path->startKeyFrame));
        const QPointF to = m_key_frame_view->anchorPointAtIndex(motionPath->indexOfKeyFrame(path->endKeyFrame()));
        const Orbel::geometry::Line line(keyFrameStripPoint(from), keyFrameStripPoint(to));
        if (Orbel::geometry::IsPointAlongLine(keyFrameStripPoint(point), line, KeyFramePathTolerance))
            return path;
    }
    return nullptr;
}

bool KeyFrameViewMotionPathMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    const auto path = hitTestForMotionPath(point);
    if (!path)
        return false;
    Selection& selection = *m_key_frame_view->documentWindow()->selection();
    // With Shift or Ctrl the selection decides from the two flags how the path joins or leaves it;
    // a plain press replaces whatever was selected.
    if (keyFrameStripExtends(keys) || keyFrameStripToggles(keys))
        selection.adjustSelectionUsingSegment(path, keyFrameStripExtends(keys), keyFrameStripToggles(keys));
    else
        selection.setSingleSelectedSegment(path);
    return true;
}

bool KeyFrameViewMotionPathMouseTracker::mouseDoubleClick(const QPointF& point, KeyState)
{
    const auto path = hitTestForMotionPath(point);
    if (!path)
        return false;
    const auto paths = path->motionPath->paths();
    Selection& selection = *m_key_frame_view->documentWindow()->selection();
    // The single selection sets the starting point that the extension then grows from, so their
    // order matters. The bracket groups both steps as one change, and each begin needs its
    // matching end.
    selection.beginChanges();
    selection.setSingleSelectedSegment(paths.front());
    selection.extendSelectionToSegment(paths.back());
    selection.endChanges();
    return true;
}

bool KeyFrameViewMotionPathMouseTracker::mouseMove(const QPointF&, KeyState)
{
    return true;
}

bool KeyFrameViewMotionPathMouseTracker::mouseRelease(const QPointF&, KeyState)
{
    return true;
}

// Buttons

KeyFrameViewCellMouseTracker::KeyFrameViewCellMouseTracker(KeyFrameView* view)
    : m_key_frame_view(view)
{
}

bool KeyFrameViewCellMouseTracker::mousePress(const QPointF& point, KeyState)
{
    QRectF box;
    // The hit test also fills box with the cell's rectangle, which the button rectangles below are
    // computed from.
    const KeyFrameViewCell* cell = m_key_frame_view->hitTestForKeyFrameViewCell(point, &box);
    if (!cell || !cell->showsButtons())
        return false;
    // The key frame outlives the command that may take it out of the strip.
    const auto keyFrame = cell->keyFrame();
    DocumentWindowServices* window = m_key_frame_view->documentWindow();
    // A 12 x 12 button answers within one pixel around it, so its target is 14 x 14. The insert
    // button is tested first and would win if the two targets met.
    if (KeyFrameViewCell::buttonHitRect(cell->insertButtonRectForCell(box)).contains(point)) {
        window->insertKeyFrame(keyFrame, INSERT_AFTER);
        return true;
    }
    if (KeyFrameViewCell::buttonHitRect(cell->clearButtonRectForCell(box)).contains(point)) {
        window->clearKeyFrame(keyFrame);
        return true;
    }
    // A press on the cell beside its buttons is declined, so that it can still select the key
    // frame.
    return false;
}

bool KeyFrameViewCellMouseTracker::mouseMove(const QPointF&, KeyState)
{
    return true;
}

bool KeyFrameViewCellMouseTracker::mouseRelease(const QPointF&, KeyState)
{
    return true;
}

// Key frames

KeyFrameViewSelectionMouseTracker::KeyFrameViewSelectionMouseTracker(KeyFrameView* view)
    : m_key_frame_view(view)
{
}

// A plain press takes the same call as a modified one, with both flags false. The key frame is
// copied out of the cell first, so it stays alive even if the selection change alters the strip's
// cells.
bool KeyFrameViewSelectionMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    const KeyFrameViewCell* cell = m_key_frame_view->hitTestForKeyFrameViewCell(point);
    if (!cell)
        return false;
    const auto keyFrame = cell->keyFrame();
    m_key_frame_view->documentWindow()->selection()->adjustSelectionUsingKeyFrame(keyFrame, keyFrameStripExtends(keys),
                                                                                  keyFrameStripToggles(keys));
    return true;
}

bool KeyFrameViewSelectionMouseTracker::mouseMove(const QPointF&, KeyState)
{
    return true;
}

bool KeyFrameViewSelectionMouseTracker::mouseRelease(const QPointF&, KeyState)
{
    return true;
}
