/*
 * Takes up a size without painting anything: its extent starts from that size alone, and drawing
 * asks the context for an empty area.
 */
#include "Imaging/Models/NullImageModel.h"

#include "Imaging/Painter/GraphicsContext.h"

#include <ostream>

namespace Orbel::Imaging {

NullImageModel::NullImageModel(const geometry::Size& size)
    : m_size(size)
{
}

std::ostream& NullImageModel::descriptionStream(std::ostream& stream) const
{
    return stream << "NullImageModel { }";
}

ImageModelCacheSignature NullImageModel::cacheSignature() const
{
    return ImageModelCacheSignature();
}

geometry::Rectangle NullImageModel::extent() const
{
    return geometry::Rectangle::fromSize(m_size);
}

void NullImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList&)
{
    // The transform and clip list is ignored; the context receives only the size.
    context->empty(m_size);
}

} // namespace Orbel::Imaging
