/*
 * Shows a ready bitmap source as an end point of the model graph, handing the shared pointer on to
 * the context rather than drawing pixels itself. DataImageModel only fills the inherited source in
 * its constructor, so the signature, extent and drawing of the base class serve both types.
 */
#include "Imaging/Models/BitmapSourceImageModel.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/Models/ImageModelCacheValue.h"
#include "Imaging/Painter/GraphicsContext.h"

#include <ostream>

namespace Orbel::Imaging {

BitmapSourceImageModel::BitmapSourceImageModel(const boost::shared_ptr<BitmapSource>& bitmapSource)
    : m_bitmap_source(bitmapSource)
{
}

std::ostream& BitmapSourceImageModel::descriptionStream(std::ostream& stream) const
{
    return stream << "BitmapSourceImageModel { BITMAP_SOURCE }";
}

ImageModelCacheSignature BitmapSourceImageModel::cacheSignature() const
{
    ImageModelCacheSignature signature;
    // For DataImageModel too, the signature comes from the decoded source and not from the encoded
    // bytes.
    signature.append(ImageModelCacheBitmapValue::create(m_bitmap_source));
    return signature;
}

geometry::Rectangle BitmapSourceImageModel::extent() const
{
    if (!m_bitmap_source)
        return geometry::Rectangle();
    return geometry::Rectangle(0, 0, static_cast<float>(m_bitmap_source->pixelsWide()),
                               static_cast<float>(m_bitmap_source->pixelsHigh()));
}

void BitmapSourceImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                   const TransformAndClipList& list)
{
    if (m_bitmap_source)
        context->drawBitmapSource(m_bitmap_source, list);
}

boost::shared_ptr<BitmapSource> BitmapSourceImageModel::bitmapSource()
{
    return m_bitmap_source;
}

// The base is default-constructed here, so the source is null until the read succeeds. A null
// image leaves it null, and the inherited drawing then does nothing.
DataImageModel::DataImageModel(const Foundation::Data& data)
    : m_data(data)
{
    if (const auto image = Image::readImage(m_data))
        m_bitmap_source.reset(new ImageBitmapSource(image));
}

std::ostream& DataImageModel::descriptionStream(std::ostream& stream) const
{
    return stream << "DataImageModel { DATA }";
}

} // namespace Orbel::Imaging
