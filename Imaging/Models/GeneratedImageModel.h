#pragma once
// A bitmap computed pixel by pixel by a generator on the first draw, then drawn as a plain bitmap. The
// caller's signature must describe everything the generator's pixels depend on.
#include "Imaging/Models/ImageModel.h"

#include <boost/function.hpp>

namespace Orbel::Imaging {

class GeneratedImageModel : public ImageModel {
public:
    GeneratedImageModel(const geometry::Size& size, PixelGenerator generator,
                        const ImageModelCacheSignature& signature);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    ImageModelCacheSignature cacheSignature() const override;
    geometry::Rectangle extent() const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const geometry::Size m_size;
    const PixelGenerator m_generator;
    const ImageModelCacheSignature m_signature;
    // Made on the first draw (without a lock: a model is drawn by one thread at a time).
    boost::shared_ptr<BitmapSource> m_bitmap_source;
};

// A bitmap of the size (truncated to whole pixels) whose pixel (x, y) is generator(x, y), computed row by
// row from the top row, left to right.
boost::shared_ptr<BitmapSource> bitmapGenerator(const geometry::Size& size, const PixelGenerator& generator);

} // namespace Orbel::Imaging
