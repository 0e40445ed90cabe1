/*
 * Wraps one input model per object and turns a draw call into a single request to the painter's
 * context. The input is not drawn here: the model hands it over together with the transform and
 * clip list, and the context carries out the operation. Two of the models have no such request and
 * leave the context as they found it. Descriptions nest, since each one is written around that of
 * its input.
 */
#include "Imaging/Models/PixelImageModels.h"

#include "Imaging/Painter/GraphicsContext.h"
#include "OrbelFoundation/Exception.h"

#include <ostream>

namespace Orbel::Imaging {

// The base class takes the input before the members are set; the function arrives by value and is
// moved into place, so passing a temporary costs no extra copy.
PixelOperationImageModel::PixelOperationImageModel(const boost::shared_ptr<ImageModel>& imageModel,
                                                   const ImageModelCacheSignature& signature,
                                                   PixelOperationFunction operation)
    : SingleInputImageModel(imageModel)
    , m_signature(signature)
    , m_operation(std::move(operation))
{
}

std::ostream& PixelOperationImageModel::descriptionStream(std::ostream& stream) const
{
    return describeInput(stream, "PixelOperationImageModel { ", " }");
}

ImageModelCacheSignature PixelOperationImageModel::cacheSignature() const
{
    // Function objects cannot be compared, so the given signature alone has to tell two operations
    // on equal inputs apart. A parameter left out of it would let one setting's image be reused
    // for another.
    return inputSignatureWith(m_signature);
}

void PixelOperationImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                     const TransformAndClipList& list)
{
    context->pixelOperation(m_image_model, m_operation, list);
}

MaskInvertedImageModel::MaskInvertedImageModel(const boost::shared_ptr<ImageModel>& imageModel)
    : SingleInputImageModel(imageModel)
{
    // The base class has already stored the input, so the member can be checked here, at
    // construction rather than at the first draw.
    DoThrowAt("Imaging/ImageModel", 1253, m_image_model != NULL);
}

std::ostream& MaskInvertedImageModel::descriptionStream(std::ostream& stream) const
{
    return describeInput(stream, "MaskInvertedImageModel { ", " }");
}

void MaskInvertedImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                   const TransformAndClipList& list)
{
    context->invert(m_image_model, list);
}

ColorInvertedImageModel::ColorInvertedImageModel(const boost::shared_ptr<ImageModel>& imageModel)
    : SingleInputImageModel(imageModel)
{
    DoThrowAt("Imaging/ImageModel", 1290, m_image_model != NULL);
}

std::ostream& ColorInvertedImageModel::descriptionStream(std::ostream& stream) const
{
    return describeInput(stream, "ColorInvertedImageModel { ", " }");
}

// The input is not drawn either, so whatever the context already holds stays visible.
void ColorInvertedImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext>, const TransformAndClipList&) {}

GaussianImageModel::GaussianImageModel(const boost::shared_ptr<ImageModel>& imageModel, float radius)
    : SingleInputImageModel(imageModel)
    , m_radius(radius)
{
    DoThrowAt("Imaging/ImageModel", 1329, m_image_model != NULL);
}

std::ostream& GaussianImageModel::descriptionStream(std::ostream& stream) const
{
    // The closing text is left empty so that the radius still lands inside the braces: a radius of
    // 2.5 ends the text with ", radius=2.5 }".
    describeInput(stream, "GaussianImageModel { ", "");
    return stream << ", radius=" << m_radius << " }";
}

void GaussianImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext>, const TransformAndClipList&) {}

PixelateImageModel::PixelateImageModel(const boost::shared_ptr<ImageModel>& imageModel, float scale)
    : SingleInputImageModel(imageModel)
    , m_scale(scale)
{
    DoThrowAt("Imaging/ImageModel", 1368, m_image_model != NULL);
}

std::ostream& PixelateImageModel::descriptionStream(std::ostream& stream) const
{
    describeInput(stream, "PixelateImageModel { image=", "");
    return stream << ", scale=" << m_scale << " }";
}

void PixelateImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                               const TransformAndClipList& list)
{
    // The scale is passed on just as the constructor received it, so its usable range is whatever
    // the context's pixelate accepts.
    context->pixelate(m_image_model, m_scale, list);
}

} // namespace Orbel::Imaging
