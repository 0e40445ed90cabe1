/*
 * Darkens pixels by their distance from the output's centre. The effect turns its inputs into
 * pixel measures and an amount, packs them into a generator and hands that to the image-model
 * factory with a cache signature. The generator is then a pure function of pixel and position,
 * which uses the channel helpers to scale the colours.
 */
#include "Transitions/ClipEffects/VignetteEffect.h"

#include <cmath>

#include <boost/function.hpp>

#include "Imaging/Models/ImageModelCacheSignature.h"
#include "Imaging/Models/ImageModelCacheValue.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"

namespace Orbel::Effects {

using Imaging::RGBA;
using MotionFramework::ImageModelPtr;

namespace {

// Truncated toward zero within 0 to 255.
RGBA channel(float value)
{
    // The limits come before the cast because converting a negative float to an unsigned integer
    // is undefined, and a value above 255 would spill into the neighbouring channel once shifted.
    if (value < 0.0f)
        return 0;
    if (value > 255.0f)
        return 255;
    return static_cast<RGBA>(value);
}

// Every colour channel through the function; alpha kept.
template <typename Change>
RGBA withColorChannels(RGBA pixel, Change change)
{
    RGBA result = pixel & 0xff000000u;
    for (const int shift : {16, 8, 0})
        result |= channel(change(static_cast<float>((pixel >> shift) & 0xffu))) << shift;
    return result;
}

} // namespace

RGBA VignetteGenerator::operator()(RGBA pixel, int x, int y) const
{
    const float keep = 1.0f - amount;
    const float dx = static_cast<float>(x) - centerX;
    const float dy = static_cast<float>(y) - centerY;
    const float distance = static_cast<float>(std::sqrt(double(dx) * dx + double(dy) * dy));
    // The ring straddles the radius: radius 100 and blur 40 give 80 to 120.
    const double inner = double(radius) - double(blur) / 2.0;
    const double outer = double(radius) + double(blur) / 2.0;
    if (distance > outer)
        return withColorChannels(pixel, [keep](float c) { return c * keep; });
    // A blur of zero makes inner equal outer, so the test above has already taken every distance
    // beyond it and the division by blur is never reached.
    if (distance > inner) {
        // Distance 90 in a ring from 80 to 120 gives v = 0.25; with keep 0.5 a channel of 200
        // becomes (100 - 200) * 0.25 + 200 = 175.
        const float v = static_cast<float>((double(distance) - inner) / double(blur));
        return withColorChannels(pixel, [keep, v](float c) { return (c * keep - c) * v + c; });
    }
    return pixel;
}

VignetteEffect::VignetteEffect()
    : CataloguedClipEffect(L"VignetteEffect")
{
}

ImageModelPtr VignetteEffect::imageModelWithProperties(const ImageModelPtr& input, float progress,
                                                       const Foundation::Properties& properties,
                                                       const MotionFramework::MotionSessionPtr&)
{
    const geometry::Size size = Transitions::outputSizeInput(properties);
    const float radius = ORBEL_REAL_INPUT(properties, L"inputRadius");
    const float blur = ORBEL_REAL_INPUT(properties, L"inputBlur");
    const float strength = ORBEL_REAL_INPUT(properties, L"inputStrength");
    const float amount = strength * modulatedWeight(properties, progress);
    // Below this amount the input model itself is returned and no pixel operation is built.
    if (amount < 0.001f)
        return input;
    // Fractions of the output height.
    const float radiusPixels = (radius * 240.0f) * size.height / 240.0f;
    const float blurPixels = (blur * 240.0f) * size.height / 240.0f;

    Imaging::ImageModelCacheSignature signature;
    for (const float value : {amount, radiusPixels, blurPixels})
        signature.append(Imaging::ImageModelCacheFloatValue::create(value, 0.01f));
    const VignetteGenerator generator{size.width / 2.0f, size.height / 2.0f, radiusPixels, blurPixels, amount};
    return Imaging::ImageModelFactory::instance()->imageModelPixelOperation(input, generator, signature);
}

} // namespace Orbel::Effects
