/*
 * Keeps a fill as four constant values and rasterizes nothing itself: drawing passes them to the
 * context, and the cache signature is built from the same four.
 */
#include "Imaging/Models/ConstantShapeImageModel.h"

#include "Imaging/Models/ImageModelCacheValue.h"
#include "Imaging/Painter/GraphicsContext.h"

#include <ostream>

namespace Orbel::Imaging {

ConstantShapeImageModel::ConstantShapeImageModel(const Graphics::BezierPath& shape, const geometry::Size& size,
                                                 const Graphics::Color& color, CompositionMode compositionMode)
    : m_shape(shape)
    , m_size(size)
    , m_color(color)
    , m_composition_mode(compositionMode)
{
}

std::ostream& ConstantShapeImageModel::descriptionStream(std::ostream& stream) const
{
    return stream << "ConstantShapeImageModel { SHAPE, SIZE, COLOR }";
}

ImageModelCacheSignature ConstantShapeImageModel::cacheSignature() const
{
    // Each value that drawToGraphicsContext uses is appended here; one left out would let two
    // different fills end up with the same signature.
    ImageModelCacheSignature signature;
    signature.append(ImageModelCacheBezierPathValue::create(m_shape));
    signature.append(ImageModelCacheSizeValue::create(m_size));
    signature.append(ImageModelCacheColorValue::create(m_color, 0.01f));
    signature.append(ImageModelCacheUnsignedValue::create(static_cast<std::uint32_t>(m_composition_mode), 0));
    return signature;
}

geometry::Rectangle ConstantShapeImageModel::extent() const
{
    // The canvas decides, not the path: a 20 by 20 path on a 100 by 50 canvas reports 100 by 50.
    return geometry::Rectangle::fromSize(m_size);
}

void ConstantShapeImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                    const TransformAndClipList& list)
{
    context->fillBezierPath(m_shape, m_color, m_composition_mode, list, m_size);
}

} // namespace Orbel::Imaging
