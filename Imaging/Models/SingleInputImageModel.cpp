/*
 * Holds one input model and passes the questions of a derived model on to it: the extent and the
 * preloading whole, the cache signature and the description as a part that the derived model
 * extends. The input is followed without a null test, so it must exist.
 */
#include "Imaging/Models/SingleInputImageModel.h"

#include <ostream>

namespace Orbel::Imaging {

SingleInputImageModel::SingleInputImageModel(const boost::shared_ptr<ImageModel>& imageModel)
    : m_image_model(imageModel)
{
}

geometry::Rectangle SingleInputImageModel::extent() const
{
    return m_image_model->extent();
}

void SingleInputImageModel::preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value)
{
    m_image_model->preloadToGraphicsContext(context, value);
}

ImageModelCacheSignature SingleInputImageModel::inputSignatureWith(const ImageModelCacheSignature& own) const
{
    ImageModelCacheSignature signature = m_image_model->cacheSignature();
    // The values are added to a local result, so the derived model's part ends the signature.
    signature << own;
    return signature;
}

std::ostream& SingleInputImageModel::describeInput(std::ostream& stream, const char* prefix, const char* suffix) const
{
    stream << prefix;
    m_image_model->descriptionStream(stream);
    return stream << suffix;
}

} // namespace Orbel::Imaging
