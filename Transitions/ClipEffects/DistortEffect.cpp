/*
 * Stretches the picture along one axis while squeezing it along the other, following a sine of the
 * raw progress; no modulated weight is applied.
 */
#include "Transitions/ClipEffects/DistortEffect.h"

#include <cmath>

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/ClipEffects/ModelCentre.h"

namespace Orbel::Effects {

using MotionFramework::ImageModelPtr;

DistortEffect::DistortEffect()
    : CataloguedClipEffect(L"DistortEffect")
{
}

ImageModelPtr DistortEffect::imageModelWithProperties(const ImageModelPtr& input, float progress,
                                                      const Foundation::Properties& properties,
                                                      const MotionFramework::MotionSessionPtr&)
{
    // The strength sets how many times the picture oscillates over the span, not how far.
    const float strength = ORBEL_REAL_INPUT(properties, L"inputStrength");
    const geometry::Point centre = extentCentre(input->extent());
    const float cycles = 2.0f * strength * progress;
    // At strength 0.5 and progress 0.25, cycles is 0.25 and d is 1, so the width scales by 1.05
    // and the height by 0.95. Strength 0 keeps d at 0.
    const double d = std::sin(6.283185307179586 * double(cycles));
    geometry::AffineTransform transform;
    // The last call acts on the points first: centre to origin, scale, then back.
    transform.translate(centre.x(), centre.y(), 0);
    transform.scale(1.0 + d / 20.0, 1.0 - d / 20.0, 1);
    transform.translate(-centre.x(), -centre.y(), 0);
    return Imaging::ImageModelFactory::instance()->imageModelTransformedBy(input, transform);
}

} // namespace Orbel::Effects
