// The factory's builders that render: caching, flattening and encoding a model. Kept apart
// because they need the painter behind Image::imageFromImageModel.
#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/Models/CachedImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Exception.h"

#include <cmath>

namespace Orbel::Imaging {

using ImageModelPtr = ImageModelFactory::ImageModelPtr;

ImageModelPtr ImageModelFactory::imageModelCached(ImageModelPtr model, boost::shared_ptr<ImageModelCache> cache)
{
    return ImageModelPtr(new CachedImageModel(model, cache));
}

// Renders the model once and wraps the result as a bitmap model, then moves that bitmap to where
// the original lay, since the image alone does not carry the extent's origin into the new model.
ImageModelPtr ImageModelFactory::flattenedImageModelFromImageModel(ImageModelPtr image_model)
{
    // Must stay ahead of the extent and image calls, which dereference the pointer.
    DoThrowAt("Imaging/ImageModel", 2114, image_model != NULL);
    const geometry::Rectangle extent = image_model->extent();
    const boost::shared_ptr<Image> image = image_model->image();
    const ImageModelPtr bitmap =
        imageModelFromBitmapSource(boost::shared_ptr<BitmapSource>(new ImageBitmapSource(image)));
    geometry::AffineTransform placement;
    // Floor moves to the whole pixel at or below the origin, also for negative values: an origin
    // of (10.7, -3.2) gives a translation of (10, -4), where truncation would give -3.
    placement.translate(std::floor(extent.origin.x()), std::floor(extent.origin.y()), 0);
    return imageModelTransformedBy(bitmap, placement);
}

Foundation::Data ImageModelFactory::imageModelInImageFormat(ImageModelPtr model, const Foundation::String& format,
                                                            const Foundation::Properties& options)
{
    // Renders the model on each call before encoding, so the model must not be null.
    return model->image()->convertToFormat(format, options);
}

} // namespace Orbel::Imaging
