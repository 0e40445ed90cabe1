/*
 * Stacks two enlarged, tilted and darkened copies of the input behind it, with one modulated
 * weight driving both their size and their angle.
 */
#include "Transitions/ClipEffects/RevealBurstEffect.h"

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/ClipEffects/ModelCentre.h"

namespace Orbel::Effects {

using MotionFramework::ImageModelPtr;

RevealBurstEffect::RevealBurstEffect()
    : CataloguedClipEffect(L"RevealBurstEffect")
{
}

ImageModelPtr RevealBurstEffect::imageModelWithProperties(const ImageModelPtr& input, float progress,
                                                          const Foundation::Properties& properties,
                                                          const MotionFramework::MotionSessionPtr&)
{
    const float weight = modulatedWeight(properties, progress);
    // Taken from the input's own extent, not the output size, so a picture that does not fill the
    // output still turns about itself.
    const geometry::Point centre = extentCentre(input->extent());
    // At weight 1 the copies are 1.25 times as large and turned 10 degrees each way; at weight 0
    // they coincide with the picture and are hidden wherever it is opaque.
    const double scale = 1.0 + double(0.25f * weight);
    auto* factory = Imaging::ImageModelFactory::instance();
    // A copy enlarged and turned about the centre, darkened by a fifth.
    const auto darkenedCopy = [&](float degrees) {
        geometry::AffineTransform transform;
        transform.translate(centre.x(), centre.y(), 0);
        transform.rotate(degrees, 0, 0, 1);
        transform.scale(scale, scale, 1);
        transform.translate(-centre.x(), -centre.y(), 0);
        return factory->imageModelBrightnessContrast(factory->imageModelTransformedBy(input, transform), -0.2f, 1.0f);
    };
    const ImageModelPtr above = darkenedCopy(10.0f * weight);
    const ImageModelPtr below = darkenedCopy(-10.0f * weight);
    // The first argument lies on top: the picture, then above, then below.
    return factory->imageModelCompositedOver(
        factory->imageModelCompositedOver(input, above, Imaging::CompositionModeSourceOver), below,
        Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Effects
