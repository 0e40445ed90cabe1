/*
 * Two colour effects that scale their setting by the weight for the current progress and then ask
 * the image model factory for one operation. When the weighted setting is too small to matter,
 * both return the input model itself, so no extra operation is added.
 */
#include "Transitions/ClipEffects/AdjustEffect.h"

#include <cmath>

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"

namespace Orbel::Effects {

using MotionFramework::ImageModelPtr;

namespace {
constexpr float Threshold = 0.001f;

// The parameter pulled toward the neutral 0.5 by the weight.
float weighted(float value, float weight)
{
    // A value of 0.8 at weight 0.5 becomes 0.65; at weight 0 any value becomes 0.5, which leaves
    // the picture unchanged.
    return static_cast<float>((double(value) - 0.5) * double(weight) + 0.5);
}

bool isNeutral(float value)
{
    return std::fabs(double(value) - 0.5) < double(Threshold);
}
} // namespace

AdjustEffect::AdjustEffect()
    : CataloguedClipEffect(L"AdjustEffect")
{
}

ImageModelPtr AdjustEffect::imageModelWithProperties(const ImageModelPtr& input, float progress,
                                                     const Foundation::Properties& properties,
                                                     const MotionFramework::MotionSessionPtr&)
{
    const float brightness = ORBEL_REAL_INPUT(properties, L"inputBrightness");
    const float contrast = ORBEL_REAL_INPUT(properties, L"inputContrast");
    const float weight = modulatedWeight(properties, progress);
    const float b = weighted(brightness, weight);
    const float c = weighted(contrast, weight);
    // Both must be neutral, since one operation carries the two settings.
    if (isNeutral(b) && isNeutral(c))
        return input;
    // Maps the 0.5-centred settings to the factory's scales: brightness 0.65 becomes an offset of
    // 0.3 and contrast 0.65 a factor of 1.3, while neutral gives 0 and 1.
    return Imaging::ImageModelFactory::instance()->imageModelBrightnessContrast(
        input, static_cast<float>(2.0 * (double(b) - 0.5)), 2.0f * c);
}

MonochromeEffect::MonochromeEffect()
    : CataloguedClipEffect(L"MonochromeEffect")
{
}

ImageModelPtr MonochromeEffect::imageModelWithProperties(const ImageModelPtr& input, float progress,
                                                         const Foundation::Properties& properties,
                                                         const MotionFramework::MotionSessionPtr&)
{
    const Graphics::Color color = ORBEL_COLOR_INPUT(properties, L"inputColor");
    const float strength = ORBEL_REAL_INPUT(properties, L"inputStrength");
    const float amount = strength * modulatedWeight(properties, progress);
    // Negative amounts also end here, as the test has no lower bound.
    if (amount < Threshold)
        return input;
    return Imaging::ImageModelFactory::instance()->imageModelMonochrome(input, color, amount);
}

} // namespace Orbel::Effects
