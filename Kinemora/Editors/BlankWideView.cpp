/*
 * Draws a blank slide by asking the motion path for a thumbnail of the view's size and mapping it
 * onto the view rectangle. Without a path or a thumbnail nothing is painted.
 */
#include "Kinemora/Editors/BlankWideView.h"

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryUtilities.h"

BlankWideView::BlankWideView(DocumentWindowServices* window, QWidget* parent)
    : ImageSourceWideView(window, parent)
{
}

BlankWideView::~BlankWideView() = default;

bool BlankWideView::isImageSourceValid() const
{
    // The cast of a null source is null too, so having no source counts as not valid.
    return std::dynamic_pointer_cast<Orbel::MotionFramework::BlankImageSource>(m_image_source) != nullptr;
}

void BlankWideView::drawImageSource(QPainter& painter, const Orbel::geometry::Rectangle& viewRectangle)
{
    if (!m_motion_path)
        return;
    const auto thumbnail = m_motion_path->thumbnailImageModelWithSize(viewRectangle.size);
    if (!thumbnail)
        return;
    // Mapped from the thumbnail's own extent, so it lands on the view rectangle even if its size
    // or origin differs from what was asked for.
    const auto toView = Orbel::geometry::TransformFromRectToRect(thumbnail->extent(), viewRectangle, true);
    Orbel::Imaging::drawImageModel(
        painter, Orbel::Imaging::ImageModelFactory::instance()->imageModelTransformedBy(thumbnail, toView),
        viewRectangle);
}
