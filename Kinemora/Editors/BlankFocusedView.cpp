/*
 * Gives the focused editor's base the blank picture's full size as its source rectangle, whatever
 * the key frame frames: a 1920 x 1080 source gives (0, 0, 1920, 1080).
 */
#include "Kinemora/Editors/BlankFocusedView.h"

#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

BlankFocusedView::BlankFocusedView(DocumentWindowServices* window, QWidget* parent)
    : ImageSourceFocusedView(window, parent)
{
}

BlankFocusedView::~BlankFocusedView() = default;

Orbel::geometry::Rectangle BlankFocusedView::sourceRect() const
{
    // The base tests the rectangle fitted to this one before drawing, so an empty answer ends in
    // the drag hint.
    if (!m_key_frame || !m_motion_path || !m_motion_path->imageSource())
        return Orbel::geometry::Rectangle();
    const Orbel::geometry::Size size = m_motion_path->imageSource()->naturalSize();
    return Orbel::geometry::Rectangle(0, 0, size.width, size.height);
}
