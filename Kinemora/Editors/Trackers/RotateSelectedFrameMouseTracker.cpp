// Turning the selected key frame of the frame editor by its knobs.
#include "Kinemora/Editors/Trackers/RotateSelectedFrameMouseTracker.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Editors/ImageWideView.h"
#include "Kinemora/Editors/Trackers/TrackerCursors.h"
#include "Kinemora/Editors/Trackers/TrackerSupport.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Window/DocumentWindowServices.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "OrbelFoundation/AffineTransform.h"

#include <QCursor>

#include <cmath>

using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using namespace FrameTracking;

namespace {

// Finds the knob under the pointer and turns the selected frame with it until the release.
// knobAngleAt works in view coordinates and serves both the press and the hover cursor, while
// angleTo measures the drag in image coordinates about the centre stored at the press. Each move
// derives the rotation from the press values through DraggedRotation. Undo is paused meanwhile,
// and mouseRelease records the whole turn as one change.
constexpr float KnobDistance = 16.0f;
constexpr float KnobTolerance = 5.0f;
constexpr float RightAngleSnap = 2.5f;
// Smaller differences in degrees leave no undo step.
constexpr float UnchangedRotation = 0.001f;
constexpr double TwoPi = 6.283185307179586;

} // namespace

float DraggedRotation(float startRotation, float startAngle, float angle, bool snapToRightAngles)
{
    float turn = angle - startAngle;
    // Pointer angles jump between 180 and -180, so the difference is brought back to the short way
    // round. A press at 170 and a pointer at -170 give -340, which becomes 20. Exactly 180 or -180
    // stays as it is.
    while (turn < -180.0f)
        turn += 360.0f;
    while (turn > 180.0f)
        turn -= 360.0f;
    float rotation = turn + startRotation;
    if (snapToRightAngles) {
        // Rounds to the nearest quarter turn, also below zero. A rotation of 88 gives quarter 1
        // and lies 2 degrees from 90, so it becomes 90; 87 lies 3 degrees away and stays.
        const float quarter = std::floor(rotation / 90.0f + 0.5f);
        if (std::fabs(rotation - 90.0f * quarter) < RightAngleSnap)
            rotation = 90.0f * quarter;
    }
    return rotation;
}

RotateSelectedFrameMouseTracker::RotateSelectedFrameMouseTracker(ImageWideView* view)
    : m_image_wide_view(view)
{
}

RotateSelectedFrameMouseTracker::~RotateSelectedFrameMouseTracker() = default;

bool RotateSelectedFrameMouseTracker::knobAngleAt(const Point& point, KeyFramePtr& keyFrame, float& angle) const
{
    if (!viewCanTrack(*m_image_wide_view))
        return false;
    // The caller's key frame is set before any knob is tested, so it may be filled in even when
    // the result is false.
    keyFrame = m_image_wide_view->selectedKeyFrame();
    if (!keyFrame)
        return false;
    const Rectangle frame = keyFrame->frameRectangle();
    const auto turned = m_image_wide_view->transformForKeyframe(keyFrame);
    const Point centre = m_image_wide_view->mapImagePointToView(centreOf(frame));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The middle cell is the centre itself, from which no ray leads outwards.
            if (row == 1 && column == 1)
                continue;
            // Column and row 0, 1 and 2 give the near edge, the middle and the far edge: for a
            // width of 100 the offsets are 0, 50 and 100.
            const Point handle(frame.origin.x() + float(column) * frame.size.width * 0.5f,
                               frame.origin.y() + float(row) * frame.size.height * 0.5f);
            const Point drawn = m_image_wide_view->mapImagePointToView(handle).transform(turned);
            // The ray is taken after turning, so the knobs go round with the frame. With the
            // centre at (0, 0) and a handle drawn at (50, 0), the angle is 0 and the knob lies at
            // (66, 0).
            const double radians = std::atan2(drawn.y() - centre.y(), drawn.x() - centre.x());
            const Point knob(drawn.x() + KnobDistance * float(std::cos(radians)),
                             drawn.y() + KnobDistance * float(std::sin(radians)));
            if (point.isNear(knob, KnobTolerance)) {
                angle = float(radians * 360.0 / TwoPi);
                return true;
            }
        }
    }
    return false;
}

bool RotateSelectedFrameMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    KeyFramePtr keyFrame;
    float angle = 0.0f;
    if (!knobAngleAt(toPoint(point), keyFrame, angle))
        return false;
    beginRotateRect(keyFrame, toPoint(point), keys);
    m_image_wide_view->setCursor(RotationCursor(angle));
    return true;
}

bool RotateSelectedFrameMouseTracker::mouseCursor(const QPointF& point, KeyState /*keys*/, QCursor& cursor)
{
    KeyFramePtr keyFrame;
    float angle = 0.0f;
    if (!knobAngleAt(toPoint(point), keyFrame, angle))
        return false;
    cursor = RotationCursor(angle);
    return true;
}

float RotateSelectedFrameMouseTracker::angleTo(const Point& viewPoint) const
{
    const Point image = m_image_wide_view->mapViewPointToImage(viewPoint);
    // Lies between -180 and 180. A pointer exactly on the centre gives 0, as atan2 does for two
    // zeros.
    return float(std::atan2(image.y() - m_center.y(), image.x() - m_center.x()) * 360.0 / TwoPi);
}

void RotateSelectedFrameMouseTracker::beginRotateRect(const KeyFramePtr& keyFrame, const Point& point,
                                                      KeyState /*keys*/)
{
    m_key_frame = keyFrame;
    m_image_wide_view->setSingleSelectedKeyFrame(keyFrame);
    m_center = centreOf(keyFrame->frameRectangle());
    // Must follow the line that sets m_center, because angleTo measures from it.
    m_start_angle = angleTo(point);
    m_start_rotation = keyFrame->totalRotation();
    // Undo is paused only once the press state is complete, since the pause is what lets mouseMove
    // run.
    m_undo.begin(m_image_wide_view->documentWindow()->documentModel());
}

void RotateSelectedFrameMouseTracker::rotateTo(const QPointF& point)
{
    const float angle = angleTo(toPoint(point));
    m_image_wide_view->setCursor(RotationCursor(angle));
    // The turn is added to the rotation at the press, not to the current one, so a snapped move
    // does not shift the ones after it.
    m_key_frame->setTotalRotation(
        DraggedRotation(m_start_rotation, m_start_angle, angle, Preferences::instance()->snapToGrid()));
    // Undo is off, so the model does not announce the change itself.
    m_image_wide_view->documentWindow()->documentModelChanged();
}

bool RotateSelectedFrameMouseTracker::mouseMove(const QPointF& point, KeyState /*keys*/)
{
    // If a move throws, the total rotation from the press is set again before the exception goes
    // on.
    return m_undo.guardMove([this, &point] { rotateTo(point); },
                            [this] { m_key_frame->setTotalRotation(m_start_rotation); });
}

bool RotateSelectedFrameMouseTracker::mouseRelease(const QPointF& /*point*/, KeyState /*keys*/)
{
    if (m_undo.isActive()) {
        const float finalRotation = m_key_frame->totalRotation();
        const bool changed = std::fabs(m_start_rotation - finalRotation) > UnchangedRotation;
        // Puts the start rotation back while undo is still off, so that the recorded change below
        // spans the whole drag. When the difference is too small, the frame keeps the rotation of
        // the last move.
        if (changed)
            m_key_frame->setTotalRotation(m_start_rotation);
        m_undo.end();
        if (changed) {
            const auto document = m_image_wide_view->documentWindow()->documentModel();
            document->beginUndoGroup();
            m_key_frame->setTotalRotation(finalRotation);
            document->endUndoGroup();
        }
    }
    // Runs whether or not a drag was under way, so the rotation cursor does not outlast the
    // release.
    m_image_wide_view->setCursor(Qt::ArrowCursor);
    return true;
}
