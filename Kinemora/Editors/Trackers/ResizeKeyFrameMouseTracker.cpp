// Resizing key-frame rectangles of the frame editor by their sides.
#include "Kinemora/Editors/Trackers/ResizeKeyFrameMouseTracker.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Editors/ImageWideView.h"
#include "Kinemora/Editors/Trackers/FrameResizing.h"
#include "Kinemora/Editors/Trackers/FrameSides.h"
#include "Kinemora/Editors/Trackers/TrackerCursors.h"
#include "Kinemora/Editors/Trackers/TrackerSupport.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Window/DocumentWindowServices.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/GeometryUtilities.h"

#include <QCursor>

using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using namespace FrameTracking;

namespace {

// Turns a press on a frame's side into a live resize. beginResizeRect stores the press state and
// pauses undo, each mouseMove recomputes the rectangle from that state, and mouseRelease replaces
// the live changes with a single recorded one. The pause in m_undo doubles as the sign that a drag
// is under way, so moves and releases without it leave the frame alone. The two subclasses differ
// only in which frames they offer for a press or a hover.
constexpr float SideTolerance = 4.0f;

int sideUnder(ImageWideView& view, const ResizeKeyFrameMouseTracker::KeyFramePtr& keyFrame, const Point& point)
{
    return IdentifySide(point, view.mapImageRectToView(keyFrame->frameRectangle()), view.transformForKeyframe(keyFrame),
                        SideTolerance);
}

// The point turned back with the frame lies on the unturned frame's outline.
bool onUnturnedOutline(ImageWideView& view, const ResizeKeyFrameMouseTracker::KeyFramePtr& keyFrame, const Point& point)
{
    return Orbel::geometry::IsPointOnRect(point.transform(view.invertedTransformForKeyframe(keyFrame)),
                                          view.mapImageRectToView(keyFrame->frameRectangle()), SideTolerance);
}

} // namespace

ResizeKeyFrameMouseTracker::ResizeKeyFrameMouseTracker(ImageWideView* view)
    : m_image_wide_view(view)
{
}

ResizeKeyFrameMouseTracker::~ResizeKeyFrameMouseTracker() = default;

bool ResizeKeyFrameMouseTracker::beginResizeRect(const KeyFramePtr& keyFrame, const Point& point, KeyState keys)
{
    m_key_frame = keyFrame;
    m_start_frame = keyFrame->frameRectangle();
    // Kept for the whole drag, so every move is turned back by the same transform although the
    // frame's rectangle changes meanwhile.
    m_inverse_transform = m_image_wide_view->invertedTransformForKeyframe(keyFrame);
    m_side = IdentifySide(point, m_image_wide_view->mapImageRectToView(m_start_frame),
                          m_image_wide_view->transformForKeyframe(keyFrame), SideTolerance);
    // The members above are already overwritten when this returns false; no pause is begun for
    // them, and it is the pause that lets a move use them.
    if (m_side == 0 || shiftHeld(keys) || commandHeld(keys))
        return false;
    m_image_wide_view->setSingleSelectedKeyFrame(keyFrame);
    // Comes last, since from here on mouseMove acts on the stored state.
    m_undo.begin(m_image_wide_view->documentWindow()->documentModel());
    return true;
}

void ResizeKeyFrameMouseTracker::resizeTo(const QPointF& point)
{
    const auto& motionPath = m_image_wide_view->motionPath();
    const auto document = m_image_wide_view->documentWindow()->documentModel();
    FrameResize resize;
    // Each move starts again from the rectangle at the press, not from the previous move's result,
    // so rounding and limits do not build up along the drag.
    resize.start = m_start_frame;
    resize.side = m_side;
    resize.photo = m_image_wide_view->imageModelSize();
    resize.aspectRatio = motionPath->aspectRatio();
    resize.minimum = motionPath->calculateMinimumSize(document->movieSize(), resize.aspectRatio);
    resize.pointer = m_image_wide_view->mapViewPointToImage(toPoint(point).transform(m_inverse_transform));
    // The press takes the same path as the pointer, turned back and then mapped to the image, so
    // the two differ only by the drag itself.
    resize.press = m_image_wide_view->mapViewPointToImage(toPoint(m_mouse_press_point).transform(m_inverse_transform));
    // The start frame is tested rather than the current one, so resizing does not alter that part
    // of the answer. The preference is read anew at each move.
    resize.keepInsidePhoto = m_key_frame->rotation() == 0.0f
        && Rectangle::fromSize(resize.photo).contains(m_start_frame) && Preferences::instance()->snapToGrid();
    const Rectangle resized = ResizedFrame(resize);
    m_image_wide_view->setCursor(StretchCursor(AngleForKeyFrame(m_key_frame, m_side)));
    m_key_frame->setFrameRectangle(resized);
    // Undo is off, so the model does not announce the change itself.
    m_image_wide_view->documentWindow()->documentModelChanged();
}

bool ResizeKeyFrameMouseTracker::mouseMove(const QPointF& point, KeyState /*keys*/)
{
    // A failed move may already have changed the rectangle, so the restore step sets the one from
    // the press. Capturing the point by reference is fine because guardMove runs the move before
    // it returns.
    return m_undo.guardMove([this, &point] { resizeTo(point); },
                            [this] { m_key_frame->setFrameRectangle(m_start_frame); });
}

bool ResizeKeyFrameMouseTracker::mouseRelease(const QPointF& /*point*/, KeyState /*keys*/)
{
    if (m_undo.isActive()) {
        // Read before the start frame is put back below, which would otherwise lose the result of
        // the drag.
        const Rectangle finalFrame = m_key_frame->frameRectangle();
        const bool changed = !finalFrame.equalAlmost(m_start_frame, 0.0f);
        // The start frame returns while undo is still off. The recorded change then runs from the
        // start frame to the final one; without this step, undoing would lead back to the last
        // live position.
        if (changed)
            m_key_frame->setFrameRectangle(m_start_frame);
        m_undo.end();
        if (changed) {
            const auto document = m_image_wide_view->documentWindow()->documentModel();
            document->beginUndoGroup();
            m_key_frame->setFrameRectangle(finalFrame);
            document->endUndoGroup();
        }
    }
    m_image_wide_view->setCursor(Qt::ArrowCursor);
    return true;
}

bool ResizeSelectedFrameMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    if (!viewCanTrack(*m_image_wide_view))
        return false;
    const auto keyFrame = m_image_wide_view->selectedKeyFrame();
    if (!keyFrame)
        return false;
    const bool began = beginResizeRect(keyFrame, toPoint(point), keys);
    QCursor cursor;
    // Asked after the attempt to resize and whatever its outcome, so a press on a side with Shift
    // held still shows the stretch cursor although it returns false.
    if (mouseCursor(point, keys, cursor))
        m_image_wide_view->setCursor(cursor);
    return began;
}

bool ResizeSelectedFrameMouseTracker::mouseCursor(const QPointF& point, KeyState /*keys*/, QCursor& cursor)
{
    if (!viewCanTrack(*m_image_wide_view))
        return false;
    const auto keyFrame = m_image_wide_view->selectedKeyFrame();
    if (!keyFrame)
        return false;
    // The side is looked up afresh from the pointer, not taken from m_side, so hovering does not
    // depend on an earlier press.
    const int side = sideUnder(*m_image_wide_view, keyFrame, toPoint(point));
    if (side == 0)
        return false;
    cursor = StretchCursor(AngleForKeyFrame(keyFrame, side));
    return true;
}

bool ResizeAnyFrameMouseTracker::mousePress(const QPointF& point, KeyState keys)
{
    if (!viewCanTrack(*m_image_wide_view) || !m_image_wide_view->selectedKeyFrame())
        return false;
    const Point press = toPoint(point);
    for (const auto& keyFrame : pathKeyFrames(*m_image_wide_view)) {
        // The first frame whose outline is hit settles the press. If beginResizeRect refuses it,
        // for instance because Ctrl is held, the search ends there.
        if (onUnturnedOutline(*m_image_wide_view, keyFrame, press))
            return beginResizeRect(keyFrame, press, keys);
    }
    return false;
}

bool ResizeAnyFrameMouseTracker::mouseCursor(const QPointF& point, KeyState /*keys*/, QCursor& cursor)
{
    if (!viewCanTrack(*m_image_wide_view) || !m_image_wide_view->selectedKeyFrame())
        return false;
    const Point hover = toPoint(point);
    for (const auto& keyFrame : pathKeyFrames(*m_image_wide_view)) {
        if (!onUnturnedOutline(*m_image_wide_view, keyFrame, hover))
            continue;
        const int side = sideUnder(*m_image_wide_view, keyFrame, hover);
        // An outline hit without an identified side does not end the search here; the next frame
        // on the path is tried.
        if (side != 0) {
            cursor = StretchCursor(AngleForKeyFrame(keyFrame, side));
            return true;
        }
    }
    return false;
}
