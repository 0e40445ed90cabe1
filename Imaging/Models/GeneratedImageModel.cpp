/*
 * Runs a per-pixel function over a whole bitmap the first time the model is drawn and keeps the
 * result for later draws. The signature goes back exactly as the caller gave it, since a function
 * object offers nothing to compare. The filling is done by a free function that needs no model, so
 * it can also be called directly.
 */
#include "Imaging/Models/GeneratedImageModel.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/Painter/GraphicsContext.h"

#include <cstring>
#include <ostream>

namespace Orbel::Imaging {

GeneratedImageModel::GeneratedImageModel(const geometry::Size& size, PixelGenerator generator,
                                         const ImageModelCacheSignature& signature)
    : m_size(size)
    , m_generator(std::move(generator))
    , m_signature(signature)
{
}

std::ostream& GeneratedImageModel::descriptionStream(std::ostream& stream) const
{
    return stream << "GeneratedImageModel { }";
}

ImageModelCacheSignature GeneratedImageModel::cacheSignature() const
{
    return m_signature;
}

geometry::Rectangle GeneratedImageModel::extent() const
{
    return geometry::Rectangle::fromSize(m_size);
}

void GeneratedImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                const TransformAndClipList& list)
{
    // The null pointer is the sign that nothing was computed yet. Later draws skip the generator,
    // so a change in what it reads no longer shows.
    if (!m_bitmap_source)
        m_bitmap_source = bitmapGenerator(m_size, m_generator);
    context->drawBitmapSource(m_bitmap_source, list);
}

boost::shared_ptr<BitmapSource> bitmapGenerator(const geometry::Size& size, const PixelGenerator& generator)
{
    // The casts cut toward zero: a size of 10.9 by 4.2 gives 10 by 4 pixels, while extent() still
    // reports 10.9 by 4.2.
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    // Negative sizes become 0 before the unsigned cast, which would turn -1 into a huge width.
    const auto image = boost::shared_ptr<Image>(new Image(static_cast<unsigned int>(width > 0 ? width : 0),
                                                          static_cast<unsigned int>(height > 0 ? height : 0)));
    // An image Qt could not allocate is left empty rather than written through a null row.
    const bool allocated = image->pixelsWide() == width && image->pixelsHigh() == height;
    for (int y = 0; allocated && width > 0 && y < height; ++y) {
        unsigned char* row = image->scanLine(static_cast<unsigned int>(y));
        for (int x = 0; x < width; ++x) {
            const RGBA pixel = generator(x, y);
            // Pixels lie 4 bytes apart, so x = 3 starts at byte 12; an RGBA of more than 4 bytes
            // would run into its neighbour.
            std::memcpy(row + 4 * x, &pixel, sizeof pixel);
        }
    }
    return boost::shared_ptr<BitmapSource>(new ImageBitmapSource(image));
}

} // namespace Orbel::Imaging
