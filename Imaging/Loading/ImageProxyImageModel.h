#pragma once
// A photo loaded through an image proxy. The model retains the proxy for its whole life, so the photo
// stays decoded while any graph shows it. Drawing waits for the load; a photo that cannot be loaded
// leaves its area untouched and marks the draw incomplete, so that no cache keeps the blank result.
#include "Imaging/Models/ImageModel.h"

namespace Orbel::Imaging {

class ImageProxy;

class ImageProxyImageModel : public ImageModel {
public:
    explicit ImageProxyImageModel(const boost::shared_ptr<ImageProxy>& image_proxy);
    ~ImageProxyImageModel() override;

    std::ostream& descriptionStream(std::ostream& stream) const override;
    // The proxy's URL and natural bounds.
    ImageModelCacheSignature cacheSignature() const override;
    // The proxy's natural bounds.
    geometry::Rectangle extent() const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;
    // Null while the photo is not loaded.
    boost::shared_ptr<BitmapSource> bitmapSource() override;
    boost::shared_ptr<BitmapSource> loadedBitmapSource() override;

private:
    const boost::shared_ptr<ImageProxy> m_image_proxy;
};

} // namespace Orbel::Imaging
