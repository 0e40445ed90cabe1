// Moving whole paths of the frame editor.
#include "Kinemora/Editors/Trackers/DragPathMouseTracker.h"

#include "Kinemora/Editors/ImageWideView.h"
#include "Kinemora/Editors/Trackers/TrackerSupport.h"
#include "Kinemora/Selection/SegmentConversions.h"
#include "Kinemora/Selection/Selection.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/BezierCurve.h"

using Orbel::geometry::Point;
using Orbel::MotionFramework::Path;
using namespace FrameTracking;

namespace {

// Both distances apply in view pixels, since the centre and the curves are mapped to the view
// before the test.
constexpr float CentreTolerance = 4.0f;
// The curve is halved until its pieces are shorter than this, in view pixels.
constexpr float CurveFlatness = 0.01f;
constexpr float CurveTolerance = 6.0f;

} // namespace

// Adjusts the selection first, then hands the end frames of all selected paths to the frame drag,
// which does the moving, snapping and undo work.
void DragPathMouseTracker::beginDragPath(const std::shared_ptr<Path>& path, const Point& point, KeyState keys)
{
    const auto& selection = m_image_wide_view->selection();
    const bool shift = shiftHeld(keys);
    const bool command = commandHeld(keys);
    if (shift || command || !selection->selectionContainsSegment(path))
        selection->adjustSelectionUsingSegment(path, shift, command);
    // A set keeps a key frame shared by two paths from being listed twice: paths from A to B and
    // from B to C give A, B and C.
    KeyFrameSet ends;
    for (const auto& selectedPath : SegmentSetToPathSet(selection->selectedSegments())) {
        ends.insert(selectedPath->startKeyFrame);
        ends.insert(selectedPath->endKeyFrame());
    }
    m_path = path;
    // Drops any frame from an earlier drag, so that the base class's release does not select it
    // after an unmoved click.
    m_key_frame.reset();
    beginDragKeyFrames(ends, point, keys);
}

bool DragPathMouseTracker::mouseRelease(const QPointF& point, KeyState keys)
{
    // Read before the base class's release, which ends the live drag. A drag that was already
    // inactive then leaves the selection alone.
    const bool active = m_undo.isActive();
    DragKeyFramesMouseTracker::mouseRelease(point, keys);
    // Runs after the base class's release, whose endDragRect sets a key-frame selection on an
    // unmoved plain click; the pressed path has to be selected last.
    if (active && !shiftHeld(keys) && !commandHeld(keys) && !m_did_move)
        m_image_wide_view->selection()->setSingleSelectedSegment(m_path);
    return true;
}

// With one key frame, a press on its centre drags the first path, if the motion path has one, and
// so the frame moves through the path selection.
bool SingleFrameMidpointDragPathMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    if (!viewCanTrack(*m_image_wide_view))
        return false;
    const auto& motionPath = m_image_wide_view->motionPath();
    if (motionPath->keyFrames().size() != 1)
        return false;
    const Point press = toPoint(point);
    const Point centre =
        m_image_wide_view->mapImagePointToView(centreOf(motionPath->keyFrames().front()->frameRectangle()));
    if (!press.isNear(centre, CentreTolerance))
        return false;
    const auto paths = motionPath->paths();
    if (paths.empty())
        return false;
    beginDragPath(paths.front(), press, keys);
    return true;
}

// Tests the paths in key-frame order and takes the first one hit, so where curves cross the
// earlier path is dragged.
bool DragAnyPathMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    if (!viewCanTrack(*m_image_wide_view))
        return false;
    const auto& motionPath = m_image_wide_view->motionPath();
    // Worked out once, because the photo's place in the view does not change during the search.
    const auto toView = m_image_wide_view->transformFromImageToViewRect(m_image_wide_view->imageRectInView());
    const Point press = toPoint(point);
    for (const auto& keyFrame : pathKeyFrames(*m_image_wide_view)) {
        if (!keyFrame->isMotionEndpoint())
            continue;
        const auto path = std::make_shared<Path>(motionPath, keyFrame);
        // A path can consist of several curves, and a hit on any one of them grabs the whole path.
        // A path without curves is passed over.
        for (unsigned int index = 0; index < path->bezierSegmentCount(); ++index) {
            const auto curve = path->bezierSegmentAtIndex(index).transformed(toView);
            if (curve.findParamAlongBezierForPoint(press, CurveFlatness, CurveTolerance, nullptr)) {
                beginDragPath(path, press, keys);
                return true;
            }
        }
    }
    return false;
}
