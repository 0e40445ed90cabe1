#include "Imaging/Models/Gaussian2ImageModel.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/Models/ImageModelCacheValue.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/ImageModel_Convolution.h"
#include "Imaging/Models/VisibleBitmapPart.h"
#include "Imaging/Painter/GraphicsContext.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/TransformAndClip.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <vector>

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

// Pixels beyond the shown ones that a smooth (bilinear) drawing of the bitmap reads.
constexpr int kBilinearReach = 2;

// The pixels to blur so that the shown ones come out as a blur of the whole bitmap: the kernel's reach
// around them. The whole bitmap where that part is too small for the mirror at a bitmap edge.
BitmapPixelRect blurredPartAround(const BitmapPixelRect& shown, int reach, int pixelsWide, int pixelsHigh)
{
    const int left = std::max(shown.x - reach, 0);
    const int top = std::max(shown.y - reach, 0);
    const int right = std::min(shown.x + shown.width + reach, pixelsWide);
    const int bottom = std::min(shown.y + shown.height + reach, pixelsHigh);
    if (right - left <= 2 * reach || bottom - top <= 2 * reach)
        return {0, 0, pixelsWide, pixelsHigh};
    return {left, top, right - left, bottom - top};
}

template <class Byte>
Byte* pixelAt(Byte* bits, int bytesPerLine, const BitmapPixelRect& part)
{
    return bits + std::ptrdiff_t(part.y) * bytesPerLine + std::ptrdiff_t(part.x) * 4;
}

double pixelArea(const geometry::Rectangle& extent)
{
    return double(extent.size.width) * double(extent.size.height);
}

// The model's pixels as an image. An opaque bitmap lying at the origin at its own size draws byte for
// byte into a new image, so it is read where it is instead (a photo is many megabytes), loaded first
// as drawing would load it.
boost::shared_ptr<Image> pixelsOf(const boost::shared_ptr<ImageModel>& model)
{
    if (const boost::shared_ptr<BitmapSource> bitmap = model->loadedBitmapSource()) {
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

Gaussian2ImageModel::Gaussian2ImageModel(const boost::shared_ptr<ImageModel>& imageModel, float radius, bool foldable)
    : SingleInputImageModel(imageModel)
    , m_radius(radius)
    , m_foldable(foldable)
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
    // A folded blur may differ from the copy by a level.
    if (m_foldable)
        signature.append(ImageModelCacheUnsignedValue::create(1, 0));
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

    // The bitmap's corner belongs at the floored origin of the extent actually rendered.
    const geometry::Rectangle extent = model->extent();
    const double x = extent.origin.x();
    const double y = extent.origin.y();
    placement.push_back(translationEntry(x, y));
    placement.push_back(translationEntry(std::floor(x) - x, std::floor(y) - y));

    if (m_foldable && kernel.height() == 1
        && context->drawBlurredBitmapSource(boost::shared_ptr<BitmapSource>(new ImageBitmapSource(source)),
                                            std::vector<int>(kernel.weights(), kernel.weights() + kernel.width()),
                                            placement))
        return;

    // Only the pixels the placement can show are blurred, with the kernel's reach around them; the rest of
    // the destination is never drawn (the clips keep it out) and stays unset.
    const int reach = kernel.width() / 2;
    const BitmapPixelRect shown = visibleBitmapPart(placement, pixels_wide, pixels_high, kBilinearReach);
    if (shown.isEmpty())
        return;
    const BitmapPixelRect blurred = blurredPartAround(shown, reach, pixels_wide, pixels_high);

    const boost::shared_ptr<Image> destination(new Image(pixels_wide, pixels_high));
    // Read only: a decoded photo is shared between threads (no detaching call on it).
    const unsigned char* src_ptr = getQImage(source).constBits();
    unsigned char* dst_ptr = destination->bits();
    const int* kernel_data = kernel.weights();
    if (kernel.height() == 1) {
        DoThrowAt(kSource, 493, kernel_data != NULL);
        DoThrowAt(kSource, 494, src_ptr != NULL);
        DoThrowAt(kSource, 496, dst_ptr != NULL);
        const int src_row_bytes = source->bytesPerLine();
        const int dst_row_bytes = destination->bytesPerLine();
        convolveSeparable(kernel, pixelAt(src_ptr, src_row_bytes, blurred), src_row_bytes,
                          pixelAt(dst_ptr, dst_row_bytes, blurred), dst_row_bytes, blurred.width, blurred.height);
    } else {
        convolveTwoDimensional(kernel, src_ptr, source->bytesPerLine(), dst_ptr, destination->bytesPerLine(),
                               pixels_wide, pixels_high);
    }

    context->drawBitmapSource(boost::shared_ptr<BitmapSource>(new ImageBitmapSource(destination)), placement);
}

} // namespace Orbel::Imaging
