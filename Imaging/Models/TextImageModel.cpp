/*
 * Passes a block of text, with its optional shadow and reach, to the painter context, and
 * describes the same fields as a list of cache values. The reach counts only when it has an area:
 * one test decides both whether it widens the extent and whether it enters the signature, so the
 * two agree.
 */
#include "Imaging/Models/TextImageModel.h"

#include "Imaging/Models/ImageModelCacheValue.h"
#include "Imaging/Painter/GraphicsContext.h"
#include "Imaging/Painter/Shadow.h"

#include <ostream>

namespace Orbel::Imaging {

TextImageModel::TextImageModel(const Graphics::AttributedString& string, const geometry::Size& size,
                               const geometry::Point& point, const boost::shared_ptr<Shadow>& shadow,
                               const geometry::Rectangle& reach)
    : m_string(string)
    , m_size(size)
    , m_point(point)
    , m_shadow(shadow)
    , m_reach(reach)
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
    // Six values without a reach, seven with one.
    if (hasReach())
        signature.append(ImageModelCacheRectangleValue::create(m_reach));
    return signature;
}

bool TextImageModel::hasReach() const
{
    // Both sides must be positive: a reach of 40 x 0 counts as none.
    return m_reach.size.width > 0 && m_reach.size.height > 0;
}

geometry::Rectangle TextImageModel::extent() const
{
    const geometry::Rectangle canvas = geometry::Rectangle::fromSize(m_size);
    return hasReach() ? canvas.unionRectangle(m_reach) : canvas;
}

void TextImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list)
{
    // The reach goes along even when hasReach() is false, so drawText also receives rectangles
    // without area.
    context->drawText(m_string, m_size, m_point, m_shadow, list, m_size, m_reach);
}

} // namespace Orbel::Imaging
