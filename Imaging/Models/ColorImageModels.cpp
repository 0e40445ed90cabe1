/*
 * Turns each colour change into one call on the graphics context, which receives the input model
 * itself together with the parameters and the transform list; the hue model is the exception and
 * makes no call. Models that define a signature here gather their own numbers first and join them
 * to the input's through inputSignatureWith. Those numbers share one tolerance, so frames whose
 * parameters differ very slightly can reuse the same flattened picture.
 */
#include "Imaging/Models/ColorImageModels.h"

#include "Imaging/Models/ImageModelCacheValue.h"
#include "Imaging/Painter/GraphicsContext.h"
#include "OrbelFoundation/Exception.h"

#include <ostream>

namespace Orbel::Imaging {

namespace {
// The relative tolerance of the models' own numbers and colours: a change below 1% reuses a flattening.
constexpr float parameterTolerance = 0.01f;
} // namespace

ColorAdjustImageModel::ColorAdjustImageModel(const boost::shared_ptr<ImageModel>& imageModel, float red, float green,
                                             float blue, float alpha)
    : SingleInputImageModel(imageModel)
    , m_red(red)
    , m_green(green)
    , m_blue(blue)
    , m_alpha(alpha)
{
    // The input must not be null. The check can read the member because the base class has stored
    // the pointer by the time this body runs.
    DoThrowAt("Imaging/ImageModel", 828, m_image_model != NULL);
}

std::ostream& ColorAdjustImageModel::descriptionStream(std::ostream& stream) const
{
    // The empty closing text leaves the brace open, so the factors can follow the input inside it.
    describeInput(stream, "ColorAdjustImageModel { ", "");
    return stream << ", red=" << m_red << ", green=" << m_green << ", blue=" << m_blue << ", alpha=" << m_alpha << " }";
}

void ColorAdjustImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                  const TransformAndClipList& list)
{
    // The factors go to the context exactly as they were given, without clamping.
    context->colorMultiplied(m_image_model, m_red, m_green, m_blue, m_alpha, list);
}

BrightnessContrastImageModel::BrightnessContrastImageModel(const boost::shared_ptr<ImageModel>& imageModel,
                                                           float brightness, float contrast)
    : SingleInputImageModel(imageModel)
    , m_brightness(brightness)
    , m_contrast(contrast)
{
}

std::ostream& BrightnessContrastImageModel::descriptionStream(std::ostream& stream) const
{
    // Here the numbers come before the input: 0.2 and 1.5 start the text as
    // "BrightnessContrastImageModel { 0.2,1.5 ".
    stream << "BrightnessContrastImageModel { " << m_brightness << "," << m_contrast << " ";
    return describeInput(stream, "", " }");
}

ImageModelCacheSignature BrightnessContrastImageModel::cacheSignature() const
{
    ImageModelCacheSignature own;
    // Brightness goes in before contrast in every signature of this type, so two models with equal
    // parameters build theirs in the same order.
    own.append(ImageModelCacheFloatValue::create(m_brightness, parameterTolerance));
    own.append(ImageModelCacheFloatValue::create(m_contrast, parameterTolerance));
    return inputSignatureWith(own);
}

void BrightnessContrastImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                         const TransformAndClipList& list)
{
    context->brightnessContrast(m_image_model, m_brightness, m_contrast, list);
}

MonochromeImageModel::MonochromeImageModel(const boost::shared_ptr<ImageModel>& imageModel,
                                           const Graphics::Color& color, float strength)
    : SingleInputImageModel(imageModel)
    , m_color(color)
    , m_strength(strength)
{
}

std::ostream& MonochromeImageModel::descriptionStream(std::ostream& stream) const
{
    // The colour is written only as the word COLOR, so two tints of equal strength over the same
    // input have the same description. It cannot be used to tell them apart; the signature can.
    stream << "MonochromeImageModel { COLOR, " << m_strength << " ";
    return describeInput(stream, "", " }");
}

ImageModelCacheSignature MonochromeImageModel::cacheSignature() const
{
    ImageModelCacheSignature own;
    own.append(ImageModelCacheFloatValue::create(m_strength, parameterTolerance));
    // The colour has to be part of the signature, or a red and a blue tint of equal strength would
    // pass for the same picture.
    own.append(ImageModelCacheColorValue::create(m_color, parameterTolerance));
    return inputSignatureWith(own);
}

void MonochromeImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                 const TransformAndClipList& list)
{
    context->monochrome(m_image_model, m_color, m_strength, list);
}

GammaAdjustImageModel::GammaAdjustImageModel(const boost::shared_ptr<ImageModel>& imageModel, float gamma)
    : SingleInputImageModel(imageModel)
    , m_gamma(gamma)
{
}

std::ostream& GammaAdjustImageModel::descriptionStream(std::ostream& stream) const
{
    stream << "GammaAdjustImageModel { " << m_gamma << " ";
    return describeInput(stream, "", " }");
}

ImageModelCacheSignature GammaAdjustImageModel::cacheSignature() const
{
    ImageModelCacheSignature own;
    // Without the gamma, models over the same input would share a signature whatever their
    // correction, and a cached picture with the wrong gamma could be drawn.
    own.append(ImageModelCacheFloatValue::create(m_gamma, parameterTolerance));
    return inputSignatureWith(own);
}

void GammaAdjustImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                  const TransformAndClipList& list)
{
    context->gammaAdjust(m_image_model, m_gamma, list);
}

// The five vectors are copied into the model, so the caller may change or drop its own afterwards.
ColorMatrixImageModel::ColorMatrixImageModel(const boost::shared_ptr<ImageModel>& imageModel,
                                             const std::vector<float>& red, const std::vector<float>& green,
                                             const std::vector<float>& blue, const std::vector<float>& alpha,
                                             const std::vector<float>& offsets)
    : SingleInputImageModel(imageModel)
    , m_red(red)
    , m_green(green)
    , m_blue(blue)
    , m_alpha(alpha)
    , m_offsets(offsets)
{
    DoThrowAt("Imaging/ImageModel", 1014, m_image_model != NULL);
}

std::ostream& ColorMatrixImageModel::descriptionStream(std::ostream& stream) const
{
    // The coefficients are left out of the text, so different matrices over one input are
    // described alike.
    return describeInput(stream, "ColorMatrixImageModel { ", " }");
}

void ColorMatrixImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                  const TransformAndClipList& list)
{
    // The vectors must keep this order: they share one type, so a swapped pair would still compile
    // and mix up the channels.
    context->colorMatrix(m_image_model, m_red, m_green, m_blue, m_alpha, m_offsets, list);
}

AlphaAdjustImageModel::AlphaAdjustImageModel(const boost::shared_ptr<ImageModel>& imageModel, float alpha)
    : SingleInputImageModel(imageModel)
    , m_alpha(alpha)
{
    DoThrowAt("Imaging/ImageModel", 1054, m_image_model != NULL);
}

std::ostream& AlphaAdjustImageModel::descriptionStream(std::ostream& stream) const
{
    // The brace stays open here too, and the next line closes it after the alpha.
    describeInput(stream, "AlphaAdjustImageModel { ", "");
    return stream << ", alpha=" << m_alpha << " }";
}

ImageModelCacheSignature AlphaAdjustImageModel::cacheSignature() const
{
    ImageModelCacheSignature own;
    // The tolerance is relative: 0.5 and 0.504 differ by 0.8% and count as the same alpha, while
    // 0.5 and 0.51 differ by 2% and do not.
    own.append(ImageModelCacheFloatValue::create(m_alpha, parameterTolerance));
    return inputSignatureWith(own);
}

void AlphaAdjustImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                  const TransformAndClipList& list)
{
    context->alpha(m_image_model, m_alpha, list);
}

HueAdjustImageModel::HueAdjustImageModel(const boost::shared_ptr<ImageModel>& imageModel, float angle)
    : SingleInputImageModel(imageModel)
    , m_angle(angle)
{
    DoThrowAt("Imaging/ImageModel", 1098, m_image_model != NULL);
}

std::ostream& HueAdjustImageModel::descriptionStream(std::ostream& stream) const
{
    describeInput(stream, "HueAdjustImageModel { ", "");
    // The angle is printed as stored, in radians, with no conversion to degrees.
    return stream << ", angle(radians)=" << m_angle << " }";
}

// The input is not passed through unchanged either: whatever lies under this model adds nothing to
// the drawing.
void HueAdjustImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext>, const TransformAndClipList&) {}

} // namespace Orbel::Imaging
