#include "Imaging/Models/Gaussian2ImageModel.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/Models/ImageModelCacheValue.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/ImageModel_Convolution.h"
#include "Imaging/Painter/GraphicsContext.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/TransformAndClip.h"

#include <QImage>

#include <cmath>
#include <ostream>

namespace Orbel::Imaging {

namespace {

constexpr const char* kSource = "Imaging/ImageModel_Convolution";
// Above this many pixels the input is blurred at half size (repeatedly) and enlarged again when drawn.
constexpr double kMaximumBlurPixels = 16777216.0;

Graphics::TransformAndClip translationEntry(double x, double y)
{
    geometry::AffineTransform transform;
    transform.translate(x, y, 0);
    return Graphics::TransformAndClip(transform);
}

double pixelArea(const geometry::Rectangle& extent)
{
    return double(extent.size.width) * double(extent.size.height);
}

// The model's pixels as an image. A loaded opaque bitmap lying at the origin at its own size draws
// byte for byte into a new image, so it is read where it is instead (a photo is many megabytes).
boost::shared_ptr<Image> pixelsOf(const boost::shared_ptr<ImageModel>& model)
{
    if (const boost::shared_ptr<BitmapSource> bitmap = model->bitmapSource()) {
        const boost::shared_ptr<Image> image = bitmap->image();
        const geometry::Rectangle extent = model->extent();
        if (image && getQImage(image).format() == QImage::Format_RGB32 && extent.origin.x() == 0
            && extent.origin.y() == 0 && extent.size.width == float(image->pixelsWide())
            && extent.size.height == float(image->pixelsHigh()))
            return image;
    }
    return model->image();
}

} // namespace

Gaussian2ImageModel::Gaussian2ImageModel(const boost::shared_ptr<ImageModel>& imageModel, float radius)
    : SingleInputImageModel(imageModel)
    , m_radius(radius)
{
}

std::ostream& Gaussian2ImageModel::descriptionStream(std::ostream& stream) const
{
    stream << "Gaussian2ImageModel { " << m_radius;
    return describeInput(stream, " ", " }");
}

ImageModelCacheSignature Gaussian2ImageModel::cacheSignature() const
{
    ImageModelCacheSignature signature = m_image_model->cacheSignature();
    signature.append(ImageModelCacheFloatValue::create(m_radius, 0.1f));
    return signature;
}

void Gaussian2ImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                const TransformAndClipList& list)
{
    TransformAndClipList placement = list;
    boost::shared_ptr<ImageModel> model = m_image_model;
    float radius = m_radius;

    // An unbounded extent would halve forever; it is left to image(), which bounds it.
    for (double area = pixelArea(model->extent()); std::isfinite(area) && area > kMaximumBlurPixels;
         area = pixelArea(model->extent())) {
        radius *= 0.5f;
        geometry::AffineTransform half;
        half.scale(0.5, 0.5, 1);
        model = ImageModelFactory::instance()->imageModelTransformedBy(model, half);
        geometry::AffineTransform twice;
        twice.scale(2, 2, 1);
        placement.push_back(Graphics::TransformAndClip(twice));
    }

    ConvolutionKernel kernel;
    kernel.kernelSeparableGaussianWithSigma(radius);

    const boost::shared_ptr<Image> source = pixelsOf(model);
    const int pixels_wide = source->pixelsWide();
    const int pixels_high = source->pixelsHigh();

    // A blur wider than half the image is not attempted.
    if (kernel.width() < 2 || kernel.height() == 0 || kernel.width() > pixels_wide * 0.5
        || kernel.height() > pixels_high * 0.5)
        return;

    const boost::shared_ptr<Image> destination(new Image(pixels_wide, pixels_high));
    const unsigned char* src_ptr = source->bits();
    unsigned char* dst_ptr = destination->bits();
    const int* kernel_data = kernel.weights();
    if (kernel.height() == 1) {
        const boost::shared_ptr<Image> intermediate(new Image(pixels_wide, pixels_high));
        unsigned char* intermediate_ptr = intermediate->bits();
        DoThrowAt(kSource, 493, kernel_data != NULL);
        DoThrowAt(kSource, 494, src_ptr != NULL);
        DoThrowAt(kSource, 495, intermediate_ptr != NULL);
        DoThrowAt(kSource, 496, dst_ptr != NULL);
        convolveSeparable(kernel, src_ptr, source->bytesPerLine(), intermediate_ptr, intermediate->bytesPerLine(),
                          dst_ptr, destination->bytesPerLine(), pixels_wide, pixels_high);
    } else {
        convolveTwoDimensional(kernel, src_ptr, source->bytesPerLine(), dst_ptr, destination->bytesPerLine(),
                               pixels_wide, pixels_high);
    }

    // The bitmap's corner belongs at the floored origin of the extent actually rendered.
    const geometry::Rectangle extent = model->extent();
    const double x = extent.origin.x();
    const double y = extent.origin.y();
    placement.push_back(translationEntry(x, y));
    placement.push_back(translationEntry(std::floor(x) - x, std::floor(y) - y));
    context->drawBitmapSource(boost::shared_ptr<BitmapSource>(new ImageBitmapSource(destination)), placement);
}

} // namespace Orbel::Imaging
