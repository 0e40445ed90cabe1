/*
 * Shows the part of the photo inside the key frame's rectangle and adds the tracker that moves
 * that rectangle by dragging.
 */
#include "Kinemora/Editors/ImageFocusedView.h"

#include "Kinemora/Editors/DragImageMouseTracker.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"

ImageFocusedView::ImageFocusedView(DocumentWindowServices* window, QWidget* parent)
    : ImageSourceFocusedView(window, parent)
{
    // The tracker keeps a plain pointer to this view, so it must not be used after the view is
    // gone.
    addMouseTracker(std::make_shared<DragImageMouseTracker>(this));
}

ImageFocusedView::~ImageFocusedView() = default;

Orbel::geometry::Rectangle ImageFocusedView::sourceRect() const
{
    return m_key_frame ? m_key_frame->frameRectangle() : Orbel::geometry::Rectangle();
}
