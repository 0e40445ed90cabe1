/*
 * Each model here wraps one input and passes the drawing on to the context, handing over the
 * input, its own parameter and the list collected above it. The context thus decides when the
 * input is drawn. Description and preload go down through the input first, and where a signature
 * is built it is the input's signature with the model's own parameter appended. Nested models
 * therefore describe the chain from the innermost input outward.
 */
#include "Imaging/Models/GeometricImageModels.h"

#include "Imaging/Models/ImageModelCacheValue.h"
#include "Imaging/Painter/GraphicsContext.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryUtilities.h"

#include <ostream>

namespace Orbel::Imaging {

TransformImageModel::TransformImageModel(const boost::shared_ptr<ImageModel>& image_model,
                                         const geometry::AffineTransform& transform)
    : m_image_model(image_model)
    , m_transform(transform)
{
    // The input has to be there from the start: descriptionStream, cacheSignature, extent and
    // preloadToGraphicsContext go through the pointer without a check of their own.
    DoThrowAt("Imaging/ImageModel", 647, image_model != NULL);
}

std::ostream& TransformImageModel::descriptionStream(std::ostream& stream) const
{
    stream << "TransformImageModel { ";
    m_image_model->descriptionStream(stream);
    return stream << ", TRANSFORM }";
}

ImageModelCacheSignature TransformImageModel::cacheSignature() const
{
    ImageModelCacheSignature signature = m_image_model->cacheSignature();
    // The signature is a local copy, so appending leaves the input's own untouched. If the input's
    // holds a fail value, this one holds it too and ImageModelCache does not keep the result.
    signature.append(ImageModelCacheAffineTransformValue::create(m_transform));
    return signature;
}

geometry::Rectangle TransformImageModel::extent() const
{
    // A box around the moved corners can be larger than the picture: a unit square turned by 45
    // degrees reports a box about 1.41 wide.
    return geometry::BoundsOfTransformedRect(m_image_model->extent(), m_transform);
}

void TransformImageModel::preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value)
{
    m_image_model->preloadToGraphicsContext(context, value);
}

void TransformImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                const TransformAndClipList& list)
{
    // The transform is passed beside the list rather than merged into it here, so the context does
    // the combining.
    context->transform(m_image_model, m_transform, list);
}

CropImageModel::CropImageModel(const boost::shared_ptr<ImageModel>& image_model, const geometry::Rectangle& rectangle)
    : m_image_model(image_model)
    , m_rectangle(rectangle)
{
    DoThrowAt("Imaging/ImageModel", 692, image_model != NULL);
}

std::ostream& CropImageModel::descriptionStream(std::ostream& stream) const
{
    stream << "CropImageModel { ";
    m_image_model->descriptionStream(stream);
    return stream << " }";
}

ImageModelCacheSignature CropImageModel::cacheSignature() const
{
    ImageModelCacheSignature signature = m_image_model->cacheSignature();
    // Two crops of the same input differ only in this value; without it a cache lookup could
    // return the wrong crop.
    signature.append(ImageModelCacheRectangleValue::create(m_rectangle));
    return signature;
}

geometry::Rectangle CropImageModel::extent() const
{
    // The rectangle is in the input's coordinates and keeps its origin: a crop at (10, 20) reports
    // (10, 20), not (0, 0).
    return m_rectangle;
}

void CropImageModel::preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value)
{
    m_image_model->preloadToGraphicsContext(context, value);
}

void CropImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list)
{
    context->crop(m_image_model, m_rectangle, list);
}

ClipImageModel::ClipImageModel(const boost::shared_ptr<ImageModel>& image_model, const Graphics::BezierPath& path)
    : m_image_model(image_model)
    , m_path(path)
{
    DoThrowAt("Imaging/ImageModel", 737, image_model != NULL);
}

std::ostream& ClipImageModel::descriptionStream(std::ostream& stream) const
{
    stream << "ClipImageModel { ";
    m_image_model->descriptionStream(stream);
    return stream << ", path }";
}

ImageModelCacheSignature ClipImageModel::cacheSignature() const
{
    ImageModelCacheSignature signature = m_image_model->cacheSignature();
    // The whole path goes in, not just its bounds, because a circle and its enclosing square share
    // bounds but cut out different pixels.
    signature.append(ImageModelCacheBezierPathValue::create(m_path));
    return signature;
}

geometry::Rectangle ClipImageModel::extent() const
{
    // The bounds are only the box around the path; pixels inside the box but outside the path are
    // still part of the extent.
    return m_path.bounds();
}

void ClipImageModel::preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value)
{
    m_image_model->preloadToGraphicsContext(context, value);
}

void ClipImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list)
{
    context->clip(m_image_model, m_path, list);
}

LanczosScaleImageModel::LanczosScaleImageModel(const boost::shared_ptr<ImageModel>& image_model, float scale)
    : m_image_model(image_model)
    , m_scale(scale)
{
    DoThrowAt("Imaging/ImageModel", 781, image_model != NULL);
}

std::ostream& LanczosScaleImageModel::descriptionStream(std::ostream& stream) const
{
    stream << "LanczosScaleImageModel { ";
    m_image_model->descriptionStream(stream);
    return stream << ", scale=" << m_scale << " }";
}

geometry::Rectangle LanczosScaleImageModel::extent() const
{
    const geometry::Size size = m_image_model->extent().size;
    // Only the input's size counts, its origin is dropped: an input of 100 by 50 at (10, 20) with
    // scale 0.5 reports (0, 0, 50, 25).
    return geometry::Rectangle(0, 0, size.width * m_scale, size.height * m_scale);
}

void LanczosScaleImageModel::preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value)
{
    m_image_model->preloadToGraphicsContext(context, value);
}

// The context has no resampling operation of its own: the input is moved to the origin and scaled by
// the factor through the context's (smooth) transform.
void LanczosScaleImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                   const TransformAndClipList& list)
{
    // The origin is read at draw time from the same extent that extent() scales, so the drawn
    // picture and the reported area agree.
    const geometry::Point origin = m_image_model->extent().origin;
    geometry::AffineTransform transform;
    transform.scale(m_scale, m_scale, 1);
    // The shift counts in the input's unscaled units. With origin (10, 20) and scale 2 the corner
    // goes to (0, 0) and stays there, and a point at (15, 20) ends at (10, 0).
    transform.translate(-origin.x(), -origin.y(), 0);
    context->transform(m_image_model, transform, list);
}

} // namespace Orbel::Imaging
