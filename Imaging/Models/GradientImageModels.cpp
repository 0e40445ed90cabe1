/*
 * Gradients are leaves of the graph: they have no input, and their extent is a canvas of the given
 * size starting at the origin. The linear one builds its signature from its four parameters alone
 * and hands the same four to the context when drawn. The radial one stores its parameters but
 * reports only its size.
 */
#include "Imaging/Models/GradientImageModels.h"

#include "Imaging/Models/ImageModelCacheValue.h"
#include "Imaging/Painter/GraphicsContext.h"

#include <ostream>

namespace Orbel::Imaging {

LinearGradientImageModel::LinearGradientImageModel(const geometry::Point& startPoint, const geometry::Point& endPoint,
                                                   const geometry::Size& size, const GradientStops& stops)
    : m_start_point(startPoint)
    , m_end_point(endPoint)
    , m_size(size)
    , m_stops(stops)
{
}

std::ostream& LinearGradientImageModel::descriptionStream(std::ostream& stream) const
{
    // The capitals are fixed labels, not values, so two different gradients give the same text;
    // compare signatures, not descriptions, to tell them apart.
    return stream << "LinearGradientImageModel { START_POINT, END_POINT, SIZE, GRADIENT_STOPS }";
}

ImageModelCacheSignature LinearGradientImageModel::cacheSignature() const
{
    // Starts empty because there is no input to take a signature from. Equal gradients built
    // separately can thus match in the cache.
    ImageModelCacheSignature signature;
    signature.append(ImageModelCachePointValue::create(m_start_point));
    signature.append(ImageModelCachePointValue::create(m_end_point));
    signature.append(ImageModelCacheSizeValue::create(m_size));
    signature.append(ImageModelCacheGradientStopsValue::create(m_stops));
    return signature;
}

geometry::Rectangle LinearGradientImageModel::extent() const
{
    return geometry::Rectangle::fromSize(m_size);
}

void LinearGradientImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                     const TransformAndClipList& list)
{
    // Source-over blends the gradient onto what is already there, so stops with alpha let the
    // background show. The size limits the fill, while the two points only place the colours.
    context->linearGradientFillBezierPath(m_start_point, m_end_point, m_stops, CompositionModeSourceOver, list, m_size);
}

RadialGradientImageModel::RadialGradientImageModel(const geometry::Point& centerPoint, float startRadius,
                                                   float endRadius, const geometry::Size& size,
                                                   const Graphics::Color& startColor, const Graphics::Color& endColor)
    : m_center_point(centerPoint)
    , m_start_radius(startRadius)
    , m_end_radius(endRadius)
    , m_size(size)
    , m_start_color(startColor)
    , m_end_color(endColor)
{
}

std::ostream& RadialGradientImageModel::descriptionStream(std::ostream& stream) const
{
    return stream
        << "RadialGradientImageModel { CENTER_POINT, START_RADIUS, END_RADIUS, SIZE, START_COLOR, END_COLOR }";
}

// The area is reported although nothing is painted in it: with a size of 300 by 200, an image made
// from this model alone is 300 by 200 and empty.
geometry::Rectangle RadialGradientImageModel::extent() const
{
    return geometry::Rectangle::fromSize(m_size);
}

void RadialGradientImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext>, const TransformAndClipList&) {}

} // namespace Orbel::Imaging
