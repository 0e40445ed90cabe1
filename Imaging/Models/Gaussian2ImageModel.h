#pragma once
// The separable Gaussian blur of its input: the input rendered to a bitmap, blurred in two passes and drawn
// back where the input lies. The blur does not grow the extent. Immutable; drawn by one thread at a time
// (each drawing starts and joins its own blur threads). A blur that only keeps a shrunk picture's fine
// detail from flickering may be folded into the drawing's resampling where the context can
// (GraphicsContext::drawBlurredBitmapSource): within a level of the blurred copy, with no copy made.
#include "Imaging/Models/SingleInputImageModel.h"

namespace Orbel::Imaging {

class Gaussian2ImageModel : public SingleInputImageModel {
public:
    // radius: the Gaussian's sigma in model units. foldable: the blur may be folded into the resampling.
    Gaussian2ImageModel(const boost::shared_ptr<ImageModel>& imageModel, float radius, bool foldable = false);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    ImageModelCacheSignature cacheSignature() const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const float m_radius;
    const bool m_foldable;
};

} // namespace Orbel::Imaging
