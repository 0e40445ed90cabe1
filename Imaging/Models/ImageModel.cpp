/*
 * Supplies the defaults a model falls back on when it overrides only its drawing: an empty extent,
 * no bitmap, and a signature that keeps it out of the cache.
 */
#include "Imaging/Models/ImageModel.h"

#include "Imaging/Images/BitmapSource.h"
#include "Imaging/Models/ImageModelCacheValue.h"
#include "Imaging/Painter/GraphicsContext.h"

#include <iostream>
#include <sstream>

namespace Orbel::Imaging {

ImageModel::ImageModel() = default;

ImageModel::~ImageModel()
{
    if (m_trace)
        std::cout << "TRACE END " << static_cast<const void*>(this) << std::endl;
}

std::ostream& ImageModel::descriptionStream(std::ostream& stream) const
{
    return stream << "ImageModel { }";
}

ImageModelCacheSignature ImageModel::cacheSignature() const
{
    ImageModelCacheSignature signature;
    // shared_from_this() needs an owning shared_ptr, so this must not be called from a constructor
    // or on a model on the stack.
    signature.append(ImageModelCacheFailValue::create(shared_from_this()));
    return signature;
}

geometry::Rectangle ImageModel::extent() const
{
    return geometry::Rectangle();
}

void ImageModel::preloadToGraphicsContext(boost::shared_ptr<GraphicsContext>, float) {}

boost::shared_ptr<BitmapSource> ImageModel::bitmapSource()
{
    return boost::shared_ptr<BitmapSource>();
}

boost::shared_ptr<BitmapSource> ImageModel::loadedBitmapSource()
{
    // The call is virtual: a model that overrides only bitmapSource() answers both.
    return bitmapSource();
}

void ImageModel::startTrace()
{
    std::cout << "TRACE START " << static_cast<const void*>(this) << std::endl;
    // Makes the destructor print the matching end line; a second call repeats the start line but
    // not the end.
    m_trace = true;
}

std::string describe(const ImageModel& model)
{
    std::ostringstream stream;
    model.descriptionStream(stream);
    return stream.str();
}

void SetUseFauxImages(bool) {}

} // namespace Orbel::Imaging
