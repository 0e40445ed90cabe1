// Dragging a key frame's Bezier handle in the frame editor.
#include "Kinemora/Editors/Trackers/DragBezierPointMouseTracker.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Editors/ImageWideView.h"
#include "Kinemora/Editors/Trackers/TrackerSupport.h"
#include "Kinemora/Window/DocumentWindowServices.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

using Orbel::geometry::Point;
using namespace FrameTracking;

namespace {

constexpr float HandleTolerance = 4.0f;
// Photo units within which a handle counts as lying on the centre.
constexpr float CollapsedTolerance = 1.0f;

// Key frames hold their handles as offsets from the frame's centre, so the centre has to be added
// before a handle can be mapped to the view.
Point offsetFrom(const Point& centre, const Point& offset)
{
    return Point(centre.x() + offset.x(), centre.y() + offset.y());
}

} // namespace

DragBezierPointMouseTracker::DragBezierPointMouseTracker(ImageWideView* view)
    : m_image_wide_view(view)
{
}

DragBezierPointMouseTracker::~DragBezierPointMouseTracker() = default;

// Only looks for a handle under the press; beginTrackBezier does the set-up. Returning false
// leaves the key frames and the selection as they were.
bool DragBezierPointMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    const auto motionPath = m_image_wide_view->motionPath();
    if (!motionPath || !m_image_wide_view->isImageSourceValid())
        return false;
    const Point press = toPoint(point);
    const auto first = motionPath->firstKeyFrame();
    const auto last = motionPath->lastKeyFrame();
    const auto keyFrames = motionPath->keyFrames();
    for (const auto& keyFrame : keyFrames) {
        if (keyFrame->isStraight())
            continue;
        const Point centre = centreOf(keyFrame->frameRectangle());
        // The out handle is tried first, so it is the one grabbed when both handles lie under the
        // press.
        for (const bool isIn : {false, true}) {
            // No path leads into the first key frame or out of the last. With a single key frame
            // both passes are skipped, so neither of its handles can be grabbed.
            if (keyFrame == (isIn ? first : last))
                continue;
            const Point handle = offsetFrom(centre, isIn ? keyFrame->controlIn() : keyFrame->controlOut());
            // The handle is compared in view coordinates, which keeps the grab distance the same
            // at every zoom.
            if (press.isNear(m_image_wide_view->mapImagePointToView(handle), HandleTolerance)) {
                beginTrackBezier(keyFrame, isIn, press, keys);
                return true;
            }
        }
    }
    return false;
}

// Records what the moves and the release rely on: the grabbed side, both start offsets and whether
// the handles were collapsed. These must be read before the first move changes the key frame.
void DragBezierPointMouseTracker::beginTrackBezier(const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame,
                                                   bool isControlIn, const Point& /*point*/, KeyState /*keys*/)
{
    m_key_frame = keyFrame;
    m_is_control_in = isControlIn;
    m_center = centreOf(keyFrame->frameRectangle());
    const Point in = offsetFrom(m_center, keyFrame->controlIn());
    const Point out = offsetFrom(m_center, keyFrame->controlOut());
    // Decided once at the press and passed to every move. Tested during the drag, it would turn
    // false as soon as the grabbed handle left the centre. Both handles must lie there.
    m_handles_collapsed = in.equalAlmost(m_center, CollapsedTolerance) && out.equalAlmost(m_center, CollapsedTolerance);
    m_image_wide_view->setSingleSelectedKeyFrame(keyFrame);
    m_start_control_in = keyFrame->controlIn();
    m_start_control_out = keyFrame->controlOut();
    m_undo.begin(m_image_wide_view->documentWindow()->documentModel());
}

// Serves both as the way back when a move fails and as the step that restores the start before the
// release records its undo step.
void DragBezierPointMouseTracker::setStartControls()
{
    m_key_frame->setControlIn(m_start_control_in);
    m_key_frame->setControlOut(m_start_control_out);
}

bool DragBezierPointMouseTracker::mouseMove(const QPointF& /*point*/, KeyState /*keys*/)
{
    return m_undo.guardMove(
        [this] {
            // The grabbed offset at the press moved by the pointer's raw delta in photo units (Shift does
            // not lock an axis): the handle point moved in the view and mapped back, but without the
            // rounding of the round trip, so a drag back to its start leaves the handle exactly there.
            const Point delta = m_image_wide_view->mapViewPointToImage(toPoint(m_mouse_delta));
            // Subtracting the mapped view origin removes the mapping's offset and leaves only the
            // scaling. With the photo drawn at x 100 and half size, a 10 pixel delta maps to -180
            // and zero maps to -200, which leaves 20 photo units.
            const Point origin = m_image_wide_view->mapViewPointToImage(Point(0.0f, 0.0f));
            // Each move starts from the offset at the press and adds the whole delta, so errors do
            // not build up from one move to the next.
            const Point start = m_is_control_in ? m_start_control_in : m_start_control_out;
            const Point offset(start.x() + (delta.x() - origin.x()), start.y() + (delta.y() - origin.y()));
            m_key_frame->setControlInOrOut(m_is_control_in, offset, m_handles_collapsed);
            m_image_wide_view->documentWindow()->documentModelChanged();
        },
        [this] { setStartControls(); });
}

// Turns the live drag into one undoable change: read the final offsets, put the start back, end
// the live phase, then apply the final offsets again inside an undo group.
bool DragBezierPointMouseTracker::mouseRelease(const QPointF& /*point*/, KeyState /*keys*/)
{
    if (!m_undo.isActive())
        return true;
    const Point finalIn = m_key_frame->controlIn();
    const Point finalOut = m_key_frame->controlOut();
    // Both handles are compared, because dragging one can also turn the other.
    const bool changed =
        !finalIn.equalAlmost(m_start_control_in, 0.0f) || !finalOut.equalAlmost(m_start_control_out, 0.0f);
    // Must come before the undo tracking resumes, so that the recorded step runs from the offsets
    // at the press and not from the last live position.
    if (changed)
        setStartControls();
    m_undo.end();
    if (changed) {
        const auto document = m_image_wide_view->documentWindow()->documentModel();
        // The group makes the two setter calls a single undo step.
        document->beginUndoGroup();
        m_key_frame->setControlIn(finalIn);
        m_key_frame->setControlOut(finalOut);
        document->endUndoGroup();
    }
    return true;
}
