/*
 * Blurs the picture by a radius that grows with the output height, the strength input and the
 * weight at the current progress, so the look stays the same at any output resolution.
 */
#include "Transitions/ClipEffects/BlurEffect.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"

namespace Orbel::Effects {

using MotionFramework::ImageModelPtr;

BlurEffect::BlurEffect()
    : CataloguedClipEffect(L"BlurEffect")
{
}

ImageModelPtr BlurEffect::imageModelWithProperties(const ImageModelPtr& input, float progress,
                                                   const Foundation::Properties& properties,
                                                   const MotionFramework::MotionSessionPtr& session)
{
    const float height = Transitions::outputSizeInput(properties).height;
    const float strength = ORBEL_REAL_INPUT(properties, L"inputStrength");
    const float amount = strength * modulatedWeight(properties, progress);
    // 15 lines at 480 lines at full strength.
    const float radius = static_cast<float>(double(height) * (double(amount) * 15.0) / 480.0);
    // Leaving here also means the session is dereferenced only when there is a blur to cache, so
    // it must be valid from this point on.
    if (radius < 0.001f)
        return input;
    auto* factory = Imaging::ImageModelFactory::instance();
    return factory->imageModelCached(factory->imageModelGaussian2BlurredByRadius(input, radius),
                                     session->imageModelCache);
}

} // namespace Orbel::Effects
