#pragma once
// An empty area of a size: no pixels, and an empty signature, so any two null models match in a cache.
#include "Imaging/Models/ImageModel.h"

namespace Orbel::Imaging {

class NullImageModel : public ImageModel {
public:
    explicit NullImageModel(const geometry::Size& size);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    ImageModelCacheSignature cacheSignature() const override;
    geometry::Rectangle extent() const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const geometry::Size m_size;
};

} // namespace Orbel::Imaging
