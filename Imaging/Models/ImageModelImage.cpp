// ImageModel::image() lives apart from the rest of the model so that only code that renders pulls in
// the painter context.
#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel.h"

namespace Orbel::Imaging {

boost::shared_ptr<Image> ImageModel::image()
{
    return Image::imageFromImageModel(shared_from_this());
}

} // namespace Orbel::Imaging
