/*
 * Carries a 3-D drawing list through the image model interface: the entries' models are preloaded
 * one by one, while drawing hands the whole list to the context in a single call.
 */
#include "Imaging/Models/DrawingListImageModel.h"

#include "Imaging/Painter/GraphicsContext.h"

#include <ostream>

namespace Orbel::Imaging {

// The list is copied, so later changes to the caller's entries have no effect here, while the
// image models they point to stay shared.
DrawingListImageModel::DrawingListImageModel(const std::list<DrawingListEntry>& drawingList, const geometry::Size& size)
    : m_drawing_list(drawingList)
    , m_size(size)
{
}

std::ostream& DrawingListImageModel::descriptionStream(std::ostream& stream) const
{
    stream << "DrawingListImageModel { ";
    const char* separator = "";
    for (const DrawingListEntry& entry : m_drawing_list) {
        stream << separator << static_cast<const void*>(entry.m_image_model.get());
        separator = ", ";
    }
    return stream << ", size="
                  << "{" << m_size.width << "," << m_size.height << "}"
                  << " }";
}

geometry::Rectangle DrawingListImageModel::extent() const
{
    // Taken from the canvas size alone; the entries' own extents and matrices play no part.
    return geometry::Rectangle::fromSize(m_size);
}

void DrawingListImageModel::preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value)
{
    for (const DrawingListEntry& entry : m_drawing_list)
        entry.m_image_model->preloadToGraphicsContext(context, value);
}

void DrawingListImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                  const TransformAndClipList& list)
{
    context->drawImageModelDrawingList(m_drawing_list, m_size, list);
}

} // namespace Orbel::Imaging
