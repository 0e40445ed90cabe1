#pragma once
// A path filled with one colour in a composition mode, on a canvas of a size.
#include "Imaging/Models/ImageModel.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"

namespace Orbel::Imaging {

class ConstantShapeImageModel : public ImageModel {
public:
    ConstantShapeImageModel(const Graphics::BezierPath& shape, const geometry::Size& size, const Graphics::Color& color,
                            CompositionMode compositionMode);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    ImageModelCacheSignature cacheSignature() const override;
    geometry::Rectangle extent() const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const Graphics::BezierPath m_shape;
    const geometry::Size m_size;
    const Graphics::Color m_color;
    const CompositionMode m_composition_mode;
};

} // namespace Orbel::Imaging
