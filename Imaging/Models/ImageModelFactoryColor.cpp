// The factory's colour and pixel builders.
#include "Imaging/Models/ColorImageModels.h"
#include "Imaging/Models/Gaussian2ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/PixelImageModels.h"

namespace Orbel::Imaging {

using ImageModelPtr = ImageModelFactory::ImageModelPtr;

ImageModelPtr ImageModelFactory::imageModelPixelOperation(ImageModelPtr model, PixelOperationFunction operation,
                                                          ImageModelCacheSignature signature)
{
    // The constructor takes the signature before the operation, the reverse of this builder's
    // order. The signature should tell apart both the operation and any parameters captured in it,
    // because it is what identifies the resulting pixels for the cache.
    return ImageModelPtr(new PixelOperationImageModel(model, signature, std::move(operation)));
}

ImageModelPtr ImageModelFactory::imageModelColorMultipliedBy(ImageModelPtr model, float red, float green, float blue,
                                                             float alpha)
{
    // The factors go on in the order red, green, blue, alpha, and are not clamped here.
    return ImageModelPtr(new ColorAdjustImageModel(model, red, green, blue, alpha));
}

ImageModelPtr ImageModelFactory::imageModelBrightnessContrast(ImageModelPtr model, float brightness, float contrast)
{
    return ImageModelPtr(new BrightnessContrastImageModel(model, brightness, contrast));
}

ImageModelPtr ImageModelFactory::imageModelMonochrome(ImageModelPtr model, const Graphics::Color& color, float strength)
{
    return ImageModelPtr(new MonochromeImageModel(model, color, strength));
}

ImageModelPtr ImageModelFactory::imageModelGammaAdjust(ImageModelPtr model, float gamma)
{
    return ImageModelPtr(new GammaAdjustImageModel(model, gamma));
}

ImageModelPtr ImageModelFactory::imageModelColorMatrix(ImageModelPtr model, const std::vector<float>& red,
                                                       const std::vector<float>& green, const std::vector<float>& blue,
                                                       const std::vector<float>& alpha,
                                                       const std::vector<float>& offsets)
{
    // One vector per output channel, then the offsets. Their lengths are not checked here, and as
    // all five have the same type, a swapped pair would still compile.
    return ImageModelPtr(new ColorMatrixImageModel(model, red, green, blue, alpha, offsets));
}

ImageModelPtr ImageModelFactory::imageModelWithAlpha(ImageModelPtr model, float alpha)
{
    // An alpha of 0 also makes a node that keeps its input; nothing is dropped from the graph.
    return ImageModelPtr(new AlphaAdjustImageModel(model, alpha));
}

ImageModelPtr ImageModelFactory::imageModelWithHueAdjustedByAngle(ImageModelPtr model, float radians)
{
    // The angle is passed on unconverted, so a caller holding degrees must convert first: 90
    // degrees is about 1.5708.
    return ImageModelPtr(new HueAdjustImageModel(model, radians));
}

ImageModelPtr ImageModelFactory::maskInvertedImageModel(ImageModelPtr model)
{
    return ImageModelPtr(new MaskInvertedImageModel(model));
}

ImageModelPtr ImageModelFactory::colorInvertedImageModel(ImageModelPtr model)
{
    return ImageModelPtr(new ColorInvertedImageModel(model));
}

ImageModelPtr ImageModelFactory::imageModelGaussianBlurredByRadius(ImageModelPtr model, float radius)
{
    // This blur and the separable one below are different model classes, so exchanging one builder
    // for the other changes the node type as well as the call.
    return ImageModelPtr(new GaussianImageModel(model, radius));
}

ImageModelPtr ImageModelFactory::imageModelGaussian2BlurredByRadius(ImageModelPtr model, float radius)
{
    // Leaves the constructor's third argument at its default, which is the one difference from the
    // shrinking variant below.
    return ImageModelPtr(new Gaussian2ImageModel(model, radius));
}

ImageModelPtr ImageModelFactory::imageModelGaussian2BlurredForShrinking(ImageModelPtr model, float radius)
{
    // The true flag asks for the blur that may be folded into resampling. It suits drawings that
    // are being shrunk; where the blur itself is the wanted effect, use the builder above.
    return ImageModelPtr(new Gaussian2ImageModel(model, radius, true));
}

ImageModelPtr ImageModelFactory::imageModelPixelate(ImageModelPtr model, float scale)
{
    // The scale reaches the model unchanged, with no check for zero or negative numbers here.
    return ImageModelPtr(new PixelateImageModel(model, scale));
}

} // namespace Orbel::Imaging
