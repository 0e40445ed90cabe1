#include "Transitions/Zooms/OverlayZoom.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Shapes/MovingPicture.h"
#include "Transitions/Zooms/CentredTransform.h"

namespace Orbel::Transitions {

using Imaging::ImageModelFactory;

OverlayZoomTransition::OverlayZoomTransition()
    : CataloguedTransition(L"OverlayZoom")
{
}

boost::shared_ptr<Imaging::ImageModel>
OverlayZoomTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                                const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    float angle = ORBEL_REAL_INPUT(properties, L"inputAngle");

    // In to out: the back picture "from" grows past the viewer while "to" grows to full size in front of
    // it; out to in runs the same motion backwards with the roles exchanged.
    const MovingPicture roles = movingPicture(ORBEL_INT_INPUT(properties, L"inputInOut"), from, to);
    const auto back = roles.moving;
    auto front = roles.resting;
    const float t = roles.arriving ? 1 - progress : progress;
    if (roles.arriving)
        angle = -angle;
    if (ORBEL_INT_INPUT(properties, L"inputRotationDirection") == 1)
        angle = -angle;

    // The front picture fades in over the first quarter.
    if (t < 0.25f)
        front = factory->imageModelWithAlpha(front, 4 * t);
    const auto grown = factory->imageModelTransformedBy(back, scaledAndTurnedAboutCentre(size, 3 * t + 1, t * angle));
    const auto arriving =
        factory->imageModelTransformedBy(front, scaledAndTurnedAboutCentre(size, 0.75f * t + 0.25f, (t - 1) * angle));
    return factory->imageModelCroppedBy(
        factory->imageModelCompositedOver(arriving, grown, Imaging::CompositionModeSourceOver),
        geometry::Rectangle::fromSize(size));
}

} // namespace Orbel::Transitions
