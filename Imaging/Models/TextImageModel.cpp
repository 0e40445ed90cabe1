#include "Imaging/Models/TextImageModel.h"

#include "Imaging/Models/ImageModelCacheValue.h"
#include "Imaging/Painter/GraphicsContext.h"
#include "Imaging/Painter/Shadow.h"

#include <ostream>

namespace Orbel::Imaging {

TextImageModel::TextImageModel(const Graphics::AttributedString& string, const geometry::Size& size,
                               const geometry::Point& point, const boost::shared_ptr<Shadow>& shadow)
    : m_string(string)
    , m_size(size)
    , m_point(point)
    , m_shadow(shadow)
{
}

std::ostream& TextImageModel::descriptionStream(std::ostream& stream) const
{
    return stream << "TextImageModel { TEXT }";
}

ImageModelCacheSignature TextImageModel::cacheSignature() const
{
    ImageModelCacheSignature signature;
    signature.append(ImageModelCacheAttributedStringValue::create(m_string));
    signature.append(ImageModelCacheSizeValue::create(m_size));
    signature.append(ImageModelCachePointValue::create(m_point));
    if (m_shadow) {
        signature.append(ImageModelCacheColorValue::create(m_shadow->m_color, 0));
        signature.append(
            ImageModelCachePointValue::create(geometry::Point(m_shadow->m_offset[0], m_shadow->m_offset[1])));
        signature.append(ImageModelCacheFloatValue::create(m_shadow->m_blur, 0.01f));
    } else {
        signature.append(ImageModelCacheColorValue::create(Graphics::Color::transparentWhite(), 0));
        signature.append(ImageModelCachePointValue::create(geometry::Point(0, 0)));
        signature.append(ImageModelCacheFloatValue::create(0, 0.01f));
    }
    return signature;
}

geometry::Rectangle TextImageModel::extent() const
{
    return geometry::Rectangle::fromSize(m_size);
}

void TextImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list)
{
    context->drawText(m_string, m_size, m_point, m_shadow, list, m_size);
}

} // namespace Orbel::Imaging
