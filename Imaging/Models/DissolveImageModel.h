#pragma once
// The mix of two models by a weight (the share of `to`: 0 shows `from`, 1 shows `to`). It also stands in
// for every transition without a plug-in. When one side is a null model the other is drawn alone,
// whatever the weight.
#include "Imaging/Models/ImageModel.h"

namespace Orbel::Imaging {

class DissolveImageModel : public ImageModel {
public:
    DissolveImageModel(const boost::shared_ptr<ImageModel>& from, const boost::shared_ptr<ImageModel>& to,
                       float weight);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    geometry::Rectangle extent() const override;
    void preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value) override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const boost::shared_ptr<ImageModel> m_from_image_model;
    const boost::shared_ptr<ImageModel> m_to_image_model;
    const float m_weight;
};

} // namespace Orbel::Imaging
