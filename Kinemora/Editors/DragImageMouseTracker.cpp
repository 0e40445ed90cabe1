/*
 * Turns a pointer drag into a new position for the selected key frame's rectangle. The press
 * records the frame, the view geometry and the image size; each move works from those records and
 * the base class's drag delta, so rounding does not build up from move to move. Moves rely on a
 * press that returned true, because they divide by the destination's size without testing it.
 */
#include "Kinemora/Editors/DragImageMouseTracker.h"

#include "Kinemora/Editors/ImageFocusedView.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Window/DocumentWindowServices.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Exception.h"

using Orbel::geometry::Rectangle;

namespace {

// The place given to the check in mousePress, held as constants so that it stays the same when
// lines in this file move.
constexpr char DragSource[] = "Kinemora/ImageFocusedView";
constexpr int ImageSetEntryCheckLine = 56;

} // namespace

DragImageMouseTracker::DragImageMouseTracker(ImageFocusedView* view)
    : m_focused_view(view)
{
}

DragImageMouseTracker::~DragImageMouseTracker() = default;

bool DragImageMouseTracker::mousePress(const QPointF&, KeyState)
{
    const auto& path = m_focused_view->motionPath();
    if (!path)
        return false;
    m_key_frame = m_focused_view->documentWindow()->selectedKeyFrame();
    DoThrowCheck(m_key_frame);
    m_start_frame = m_key_frame->frameRectangle();
    const float w = float(m_focused_view->width());
    const float h = float(m_focused_view->height());
    m_destination_rect = m_focused_view->calculateDestinationViewRect(Rectangle(0, 0, w, h));
    m_source_rect = m_focused_view->sourceRect();
    // An empty frame has no picture to drag: its rectangle would only take values that are no numbers.
    if (!(m_destination_rect.size.width > 0 && m_destination_rect.size.height > 0))
        return false;
    m_view_center = Orbel::geometry::Point(w * 0.5f, h * 0.5f);
    const auto image_set_entry = path->imageSetEntryX();
    // clang-format off
    DoThrowAt(DragSource, ImageSetEntryCheckLine, image_set_entry != NULL);
    // clang-format on
    m_image_size = image_set_entry->naturalBounds().size;
    // Only a frame already inside the photo is held there. A turned photo is left out because its
    // edges no longer match the upright bounds tested here.
    m_constrain = m_key_frame->rotation() == 0
        && Rectangle(0, 0, m_image_size.width, m_image_size.height).contains(m_source_rect);
    return true;
}

bool DragImageMouseTracker::mouseMove(const QPointF&, KeyState)
{
    const float dx = float(m_mouse_constrained_delta.x());
    const float dy = float(m_mouse_constrained_delta.y());
    const Rectangle& d = m_destination_rect;
    const Rectangle& s = m_source_rect;
    const Rectangle& f = m_start_frame;
    // Finds the source point now due at the view's centre and centres the frame on it. With a 400
    // wide view and destination and a frame at x 100, 200 wide, a drag of 40 to the right gives
    // (200 - 40) * 200 / 400 + 100 - 100 = 80: the frame goes left, so the picture goes right.
    float x =
        (m_view_center.x() - dx - d.origin.x()) * s.size.width / d.size.width + s.origin.x() - f.size.width * 0.5f;
    float y =
        (m_view_center.y() - dy - d.origin.y()) * s.size.height / d.size.height + s.origin.y() - f.size.height * 0.5f;
    if (m_constrain && Preferences::instance()->snapToGrid()) {
        // The right and bottom limits are applied after the left and top ones. In an image 1000
        // wide, a frame 200 wide has its x held between 0 and 800.
        if (x < 0)
            x = 0;
        if (y < 0)
            y = 0;
        if (x + f.size.width > m_image_size.width)
            x = m_image_size.width - f.size.width;
        if (y + f.size.height > m_image_size.height)
            y = m_image_size.height - f.size.height;
    }
    m_key_frame->setFrameRectangle(Rectangle(x, y, f.size.width, f.size.height));
    return true;
}

bool DragImageMouseTracker::mouseRelease(const QPointF&, KeyState)
{
    return true;
}
