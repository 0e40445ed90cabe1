#pragma once
// The shared shape of the colour and pixel models: one input whose extent they keep, and to which they
// forward preloading.
#include "Imaging/Models/ImageModel.h"

namespace Orbel::Imaging {

class SingleInputImageModel : public ImageModel {
public:
    geometry::Rectangle extent() const override;
    void preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value) override;

protected:
    explicit SingleInputImageModel(const boost::shared_ptr<ImageModel>& imageModel);

    // The input's signature followed by the given values.
    ImageModelCacheSignature inputSignatureWith(const ImageModelCacheSignature& own) const;
    // "<prefix><input's description><suffix>".
    std::ostream& describeInput(std::ostream& stream, const char* prefix, const char* suffix) const;

    const boost::shared_ptr<ImageModel> m_image_model;
};

} // namespace Orbel::Imaging
