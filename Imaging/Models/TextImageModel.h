#pragma once
// A block of attributed text placed at a point on a canvas of a size, with an optional shadow.
#include "Imaging/Models/ImageModel.h"
#include "OrbelFoundation/AttributedString.h"

namespace Orbel::Imaging {

struct Shadow;

class TextImageModel : public ImageModel {
public:
    // `reach`: see GraphicsContext::drawText; the model's extent is the canvas and the reach.
    TextImageModel(const Graphics::AttributedString& string, const geometry::Size& size, const geometry::Point& point,
                   const boost::shared_ptr<Shadow>& shadow, const geometry::Rectangle& reach = {});

    std::ostream& descriptionStream(std::ostream& stream) const override;
    // Without a shadow, the shadow's values read as transparent white, offset (0, 0) and blur 0.
    ImageModelCacheSignature cacheSignature() const override;
    geometry::Rectangle extent() const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    bool hasReach() const;

    const Graphics::AttributedString m_string;
    const geometry::Size m_size;
    const geometry::Point m_point;
    // May be null.
    const boost::shared_ptr<Shadow> m_shadow;
    const geometry::Rectangle m_reach;
};

} // namespace Orbel::Imaging
