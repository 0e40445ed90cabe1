#pragma once
// A model that renders its input to a bitmap once and reuses that bitmap for as long as an equal graph is
// drawn again in the following frames of the same pass.
#include "Imaging/Models/ImageModel.h"

namespace Orbel::Imaging {

class ImageModelCache;

class CachedImageModel : public ImageModel {
public:
    CachedImageModel(const boost::shared_ptr<ImageModel>& imageModel, const boost::shared_ptr<ImageModelCache>& cache);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    ImageModelCacheSignature cacheSignature() const override;
    geometry::Rectangle extent() const override;
    void preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value) override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const boost::shared_ptr<ImageModelCache> m_cache;
    const boost::shared_ptr<ImageModel> m_image_model;
    // Found in the cache or made on the first draw.
    boost::shared_ptr<ImageModel> m_flattened_image_model;
};

} // namespace Orbel::Imaging
