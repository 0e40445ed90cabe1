/*
 * Cuts the input at the middle of the output width, shifts the two halves in opposite vertical
 * directions and composites them into one model. Nothing is kept between calls: the shift is
 * worked out afresh from the output size and the modulated weight at this progress.
 */
#include "Transitions/ClipEffects/SplitEffect.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"

namespace Orbel::Effects {

using MotionFramework::ImageModelPtr;

SplitEffect::SplitEffect()
    : CataloguedClipEffect(L"SplitEffect")
{
}

ImageModelPtr SplitEffect::imageModelWithProperties(const ImageModelPtr& input, float progress,
                                                    const Foundation::Properties& properties,
                                                    const MotionFramework::MotionSessionPtr&)
{
    const geometry::Size size = Transitions::outputSizeInput(properties);
    auto* factory = Imaging::ImageModelFactory::instance();
    const float half = size.width / 2.0f;
    // Both crops are measured in output pixels from the origin and meet at x = half, so they
    // neither overlap nor leave a gap before the shift.
    const ImageModelPtr left = factory->imageModelCroppedBy(input, geometry::Rectangle(0, 0, half, size.height));
    const ImageModelPtr right = factory->imageModelCroppedBy(input, geometry::Rectangle(half, 0, half, size.height));
    // A fifth of the height each, in opposite directions, at full weight.
    const float h = size.height * modulatedWeight(properties, progress);
    // With a height of 1000 and a weight of 0.5, h is 500, so the left half moves by -100 and the
    // right by +100.
    geometry::AffineTransform down;
    down.translate(0, -0.2 * double(h), 0);
    geometry::AffineTransform up;
    up.translate(0, 0.2 * double(h), 0);
    return factory->imageModelCompositedOver(factory->imageModelTransformedBy(left, down),
                                             factory->imageModelTransformedBy(right, up),
                                             Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Effects
