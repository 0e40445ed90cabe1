// Moving key-frame rectangles of the frame editor as one live drag.
#include "Kinemora/Editors/Trackers/DragKeyFramesMouseTracker.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Editors/ImageWideView.h"
#include "Kinemora/Editors/Trackers/TrackerSupport.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Window/DocumentWindowServices.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

#include <cmath>
#include <unordered_set>

using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using namespace FrameTracking;

namespace {

// Photo units within which a frame's edge snaps to the photo's edge.
constexpr float EdgeSnapDistance = 24.0f;
// A move smaller than this in every coordinate does not count as the drag's first change.
constexpr float FirstChangeTolerance = 0.01f;

// The rectangle of the given size centred on the start rectangle's centre moved by the delta.
Rectangle movedFrame(const Rectangle& start, Point delta, const Orbel::geometry::Size& size)
{
    // Working from the centre keeps it in place even if the size differs from the start. A 200 by
    // 100 frame at (100, 100) has its centre at (200, 150); a delta of (10, 0) puts its origin at
    // (110, 100).
    const Point centre = centreOf(start);
    return Rectangle(centre.x() + delta.x() - size.width * 0.5f, centre.y() + delta.y() - size.height * 0.5f,
                     size.width, size.height);
}

} // namespace

DragKeyFramesMouseTracker::DragKeyFramesMouseTracker(ImageWideView* view)
    : m_image_wide_view(view)
{
}

DragKeyFramesMouseTracker::~DragKeyFramesMouseTracker() = default;

// The selection is adjusted before it is read, so the frames that move are those selected as a
// result of this press.
bool DragKeyFramesMouseTracker::beginDragRect(const KeyFramePtr& keyFrame, const Point& point, KeyState keys)
{
    m_key_frame = keyFrame;
    m_did_move = false;
    const auto& selection = m_image_wide_view->selection();
    const bool shift = shiftHeld(keys);
    const bool command = commandHeld(keys);
    // A plain press on an already selected frame skips the adjustment, so a group can be dragged
    // by any of its members. If nothing moves, endDragRect reduces the selection afterwards.
    if (shift || command || !selection->selectionContainsKeyFrame(keyFrame))
        selection->adjustSelectionUsingKeyFrame(keyFrame, shift, command);
    KeyFrameSet selected;
    for (const auto& item : selection->selectedKeyFrames())
        selected.insert(item);
    beginDragKeyFrames(selected, point, keys);
    return true;
}

// Shared by frame and path drags. The start rectangles must be recorded before any move, because
// every later position and the restore at the release are computed from them.
void DragKeyFramesMouseTracker::beginDragKeyFrames(const KeyFrameSet& keyFrames, const Point& /*point*/,
                                                   KeyState /*keys*/)
{
    m_did_move = false;
    m_image_size = m_image_wide_view->imageModelSize();
    // Path order first, so that the snapping visits the frames in a fixed order.
    m_key_frames.clear();
    // Erasing each frame as it is found takes it once, even if the path lists it again. Frames
    // that are not on the path stay in the set and are appended last, in no particular order.
    KeyFrameSet remaining = keyFrames;
    for (const auto& keyFrame : pathKeyFrames(*m_image_wide_view)) {
        if (remaining.erase(keyFrame))
            m_key_frames.push_back(keyFrame);
    }
    m_key_frames.insert(m_key_frames.end(), remaining.begin(), remaining.end());
    m_start_frames.clear();
    for (const auto& keyFrame : m_key_frames)
        m_start_frames[keyFrame] = keyFrame->frameRectangle();
    m_undo.begin(m_image_wide_view->documentWindow()->documentModel());
}

// Finds one delta for the whole group, so the frames keep their distances from each other. The
// first frame to snap along an axis settles that axis for all of them, and x and y may be settled
// by different frames.
Point DragKeyFramesMouseTracker::snappedDelta(Point delta) const
{
    if (!Preferences::instance()->snapToGrid())
        return delta;
    const float W = m_image_size.width, H = m_image_size.height;
    bool snappedX = false, snappedY = false;
    float dx = delta.x(), dy = delta.y();
    for (const auto& keyFrame : m_key_frames) {
        if (snappedX && snappedY)
            break;
        // The rectangle of a turned frame is stored unturned, so its sides are not the edges seen
        // on the photo. Such a frame sets no snap but still moves by the common delta.
        if (keyFrame->rotation() != 0.0f)
            continue;
        const Rectangle& start = m_start_frames.at(keyFrame);
        // Each candidate uses the raw delta, not one already snapped by an earlier frame, so a
        // frame is tested against where the pointer would put it.
        const Rectangle candidate = movedFrame(start, delta, keyFrame->frameRectangle().size);
        float x = candidate.origin.x(), y = candidate.origin.y();
        const float w = candidate.size.width, h = candidate.size.height;
        bool frameSnappedX = false, frameSnappedY = false;
        if (std::fabs(x) < EdgeSnapDistance) {
            x = 0.0f;
            frameSnappedX = true;
        }
        if (std::fabs(y) < EdgeSnapDistance) {
            y = 0.0f;
            frameSnappedY = true;
        }
        // Tested after the near edge and on the value that test may have changed, so the far edge
        // wins when both are close. With a photo 1000 wide and a frame 990 wide at x 5, x first
        // becomes 0 and then 10.
        if (std::fabs(x + w - W) < EdgeSnapDistance) {
            x = W - w;
            frameSnappedX = true;
        }
        if (std::fabs(y + h - H) < EdgeSnapDistance) {
            y = H - h;
            frameSnappedY = true;
        }
        const Point startCentre = centreOf(start);
        if (frameSnappedX && !snappedX) {
            // Turns the snapped position back into a delta from the start centre. A 200 wide frame
            // starting at x 30 has its centre at 130; a raw delta of -20 puts it at x 10, which
            // snaps to 0, so dx is 0 + 100 - 130 = -30.
            dx = x + w * 0.5f - startCentre.x();
            snappedX = true;
        }
        if (frameSnappedY && !snappedY) {
            dy = y + h * 0.5f - startCentre.y();
            snappedY = true;
        }
    }
    return Point(dx, dy);
}

// Subtracting the mapped view origin cancels the mapping's offset, which leaves the pointer's
// movement in photo units. The snapped result is then applied to every frame.
void DragKeyFramesMouseTracker::moveByDelta()
{
    // The raw delta: Shift does not lock the drag to an axis.
    const Point viewed = m_image_wide_view->mapViewPointToImage(toPoint(m_mouse_delta));
    const Point origin = m_image_wide_view->mapViewPointToImage(Point(0.0f, 0.0f));
    const Point delta = snappedDelta(Point(viewed.x() - origin.x(), viewed.y() - origin.y()));
    for (const auto& keyFrame : m_key_frames) {
        const Rectangle current = keyFrame->frameRectangle();
        // Positions come from the start rectangle and the total delta, so a frame can leave a
        // snapped edge again as soon as the pointer is far enough away.
        const Rectangle moved = movedFrame(m_start_frames.at(keyFrame), delta, current.size);
        // The tolerance only holds back the first change, so a tiny jitter still counts as a
        // click. The flag is shared: once one frame has moved, all later writes go through,
        // including one that brings a frame back to its start.
        if (m_did_move || !moved.equalAlmost(current, FirstChangeTolerance)) {
            keyFrame->setFrameRectangle(moved);
            m_did_move = true;
        }
    }
    // Undo is off, so the model does not announce the changes itself.
    m_image_wide_view->documentWindow()->documentModelChanged();
}

// The list and the map are filled together in beginDragKeyFrames, so the lookup finds an entry for
// each frame.
void DragKeyFramesMouseTracker::setStartFrames()
{
    for (const auto& keyFrame : m_key_frames)
        keyFrame->setFrameRectangle(m_start_frames.at(keyFrame));
}

bool DragKeyFramesMouseTracker::mouseMove(const QPointF& /*point*/, KeyState /*keys*/)
{
    return m_undo.guardMove([this] { moveByDelta(); }, [this] { setStartFrames(); });
}

bool DragKeyFramesMouseTracker::mouseRelease(const QPointF& /*point*/, KeyState keys)
{
    // A drag whose move failed was put back already.
    if (!m_undo.isActive())
        return true;
    // The final rectangles must be copied before setStartFrames overwrites them. They are kept in
    // the order of m_key_frames, so the same index finds each one again below.
    std::vector<Rectangle> finalFrames;
    for (const auto& keyFrame : m_key_frames)
        finalFrames.push_back(keyFrame->frameRectangle());
    // The start goes back before the live phase ends, so the undo step recorded below leads back
    // to the rectangles at the press.
    if (m_did_move)
        setStartFrames();
    m_undo.end();
    if (m_did_move) {
        const auto document = m_image_wide_view->documentWindow()->documentModel();
        // However many frames moved, the group makes them one undo step.
        document->beginUndoGroup();
        for (std::size_t index = 0; index < m_key_frames.size(); ++index)
            m_key_frames[index]->setFrameRectangle(finalFrames[index]);
        document->endUndoGroup();
    }
    // The move flag still describes this drag here; it is cleared only when the next one begins.
    endDragRect(keys);
    return true;
}

// In a path drag m_key_frame is null, and DragPathMouseTracker::mouseRelease sets the path
// selection after this call.
void DragKeyFramesMouseTracker::endDragRect(KeyState keys)
{
    if (!shiftHeld(keys) && !commandHeld(keys) && !m_did_move)
        m_image_wide_view->setSingleSelectedKeyFrame(m_key_frame);
}
