/*
 * Lays an enlarged, fading copy of the input over the input itself. Only the output size is read
 * from the properties; scale and opacity follow progress alone, so at progress 1 the copy has no
 * opacity left and the plain input shows.
 */
#include "Transitions/ClipEffects/ZoomBurstEffect.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"

namespace Orbel::Effects {

using MotionFramework::ImageModelPtr;

ZoomBurstEffect::ZoomBurstEffect()
    : CataloguedClipEffect(L"ZoomBurstEffect")
{
}

ImageModelPtr ZoomBurstEffect::imageModelWithProperties(const ImageModelPtr& input, float progress,
                                                        const Foundation::Properties& properties,
                                                        const MotionFramework::MotionSessionPtr&)
{
    const geometry::Size size = Transitions::outputSizeInput(properties);
    const double scale = 1.0 + 0.5 * double(progress);
    geometry::AffineTransform transform;
    // The two translations keep the output's centre fixed while scaling. At progress 0.5 the scale
    // is 1.25, so on a 1920 wide output x = 0 lands at (0 - 960) * 1.25 + 960 = -240.
    transform.translate(size.width / 2.0f, size.height / 2.0f, 0);
    transform.scale(scale, scale, 1);
    transform.translate(-size.width / 2.0f, -size.height / 2.0f, 0);
    auto* factory = Imaging::ImageModelFactory::instance();
    const ImageModelPtr ghost =
        factory->imageModelWithAlpha(factory->imageModelTransformedBy(input, transform), 1.0f - progress);
    return factory->imageModelCompositedOver(ghost, input, Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Effects
