/*
 * Holds an SVG document undrawn and hands it to the context whenever the model is drawn. Nothing
 * is parsed or checked here, so a broken document shows up only at drawing, if at all.
 */
#include "Imaging/Models/GraphicSVGImageModel.h"

#include "Imaging/Painter/GraphicsContext.h"

#include <ostream>

namespace Orbel::Imaging {

GraphicSVGImageModel::GraphicSVGImageModel(const Foundation::Data& data, const Foundation::String& contentType,
                                           const geometry::Size& size, const geometry::AffineTransform& transform)
    : m_data(data)
    , m_content_type(contentType)
    , m_size(size)
    , m_transform(transform)
{
}

std::ostream& GraphicSVGImageModel::descriptionStream(std::ostream& stream) const
{
    return stream << "GraphicImageModel { (graphic) }";
}

geometry::Rectangle GraphicSVGImageModel::extent() const
{
    return geometry::Rectangle::fromSize(m_size);
}

void GraphicSVGImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                 const TransformAndClipList& list)
{
    // The model's own transform travels apart from the list, which carries what the models above
    // collected.
    context->drawSVG(m_data, m_content_type, m_transform, list, m_size);
}

} // namespace Orbel::Imaging
