#pragma once
// The separable Gaussian blur of its input: the input rendered to a bitmap, blurred in two passes and drawn
// back where the input lies. The blur does not grow the extent. Immutable; drawn by one thread at a time
// (each drawing starts and joins its own blur threads).
#include "Imaging/Models/SingleInputImageModel.h"

namespace Orbel::Imaging {

class Gaussian2ImageModel : public SingleInputImageModel {
public:
    // radius: the Gaussian's sigma in model units.
    Gaussian2ImageModel(const boost::shared_ptr<ImageModel>& imageModel, float radius);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    ImageModelCacheSignature cacheSignature() const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const float m_radius;
};

} // namespace Orbel::Imaging
