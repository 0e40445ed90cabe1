/*
 * Draws the background from a photo that the decorated clip already holds. The stored identity
 * leads to an image source, whose model is scaled to the output, then blurred, then changed in
 * brightness and contrast; steps whose settings are neutral are left out. The finished chain goes
 * through the session's cache, and the time plays no part in it.
 */
#include "Transitions/Backgrounds/AdjustedPhotoBackground.h"

#include <cmath>

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/DecoratorClip.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/GeometryUtilities.h"
#include "OrbelFoundation/Uuid.h"
#include "Transitions/Backgrounds/BackgroundParameters.h"
#include "Transitions/Resources/TransitionsStrings.h"

namespace Orbel::Effects {

using Foundation::Properties;
using Foundation::String;

namespace {

// Changes smaller than this leave the picture as it is.
constexpr float Threshold = 0.001f;

} // namespace

AdjustedPhotoBackground::AdjustedPhotoBackground()
    : BackgroundPlugIn(AdjustedPhotoBackgroundIdentifier, Transitions::lookupTransitionsString(L"Photo"))
{
}

std::list<Properties> AdjustedPhotoBackground::parameterDescriptions() const
{
    // The defaults for brightness, contrast and blur are the neutral values, so imageModelForTime
    // skips both adjustments until one is changed.
    return {backgroundParameterDescription(ImageKey, String(), L"image pick", L"Photo"),
            backgroundParameterDescription(BrightnessKey, 0.5f, L"percentage", L"Brightness"),
            backgroundParameterDescription(ContrastKey, 0.5f, L"percentage", L"Contrast"),
            backgroundParameterDescription(StrengthKey, 0.0f, L"percentage", L"Blur")};
}

MotionFramework::ImageModelPtr
AdjustedPhotoBackground::imageModelForTime(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                           const MotionFramework::MediaTime&, const geometry::Size& size,
                                           const MotionFramework::MotionSessionPtr& session) const
{
    auto* factory = Imaging::ImageModelFactory::instance();
    const Foundation::Uuid identity(boost::any_cast<String>(backgroundParameter(decorator, ImageKey)));
    const auto source = decorator ? decorator->imageSourceForUuid(identity) : nullptr;
    if (!source)
        return factory->nullImageModelWithSize(size);

    MotionFramework::ImageModelPtr model = source->imageModel();
    const geometry::Rectangle output = geometry::Rectangle::fromSize(size);
    // Fits the output inside the photo and inverts that, which makes the photo cover the output.
    // For a 1000 x 1000 photo and a 1920 x 1080 output the fit is 1000 / 1920, so the photo grows
    // by 1.92 to 1920 x 1920 and overhangs by 420 pixels above and below.
    geometry::AffineTransform cover = geometry::TransformFromRectToRect(output, model->extent(), true);
    cover.invert();
    model = factory->imageModelTransformedBy(model, cover);

    // The radius follows the output height, so small and large renderings look equally soft:
    // strength 0.5 at 1080 lines gives 1080 * 7.5 / 480 = 16.875 pixels. It is in output pixels,
    // hence the blur comes after the scaling.
    const float radius = static_cast<float>(size.height * (backgroundNumber(decorator, StrengthKey) * 15.0) / 480.0);
    if (radius >= Threshold)
        model = factory->imageModelGaussian2BlurredByRadius(model, radius);

    const float brightness = backgroundNumber(decorator, BrightnessKey);
    const float contrast = backgroundNumber(decorator, ContrastKey);
    // Either change applies both values. Brightness maps to an offset around 0 and contrast to a
    // factor around 1: 0.75 becomes 0.5 and 1.5.
    if (std::fabs(brightness - 0.5f) >= Threshold || std::fabs(contrast - 0.5f) >= Threshold)
        model = factory->imageModelBrightnessContrast(model, (brightness - 0.5f) * 2.0f, contrast * 2.0f);

    return factory->imageModelCached(model, session->imageModelCache);
}

} // namespace Orbel::Effects
