#include "Transitions/Zooms/Spin.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Shapes/MovingPicture.h"
#include "Transitions/Zooms/CentredTransform.h"

namespace Orbel::Transitions {

using Imaging::ImageModelFactory;

SpinTransition::SpinTransition()
    : CataloguedTransition(L"Spin")
{
}

boost::shared_ptr<Imaging::ImageModel>
SpinTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                         boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                         const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const int inOut = ORBEL_INT_INPUT(properties, L"inputInOut");
    const float angle = ORBEL_REAL_INPUT(properties, L"inputAngle");
    const int rotation = ORBEL_INT_INPUT(properties, L"inputRotationDirection");

    // The picture turns through the angle in the sense the rotation direction names (1 clockwise): the
    // leaving one from 0, the arriving one back to 0.
    const MovingPicture roles = movingPicture(inOut, from, to);
    float scale = 0;
    float turn = 0;
    if (roles.arriving) {
        scale = progress;
        turn = rotation == 2 ? -((1 - progress) * angle) : (1 - progress) * angle;
    } else {
        scale = 1 - progress;
        turn = rotation == 1 ? -(angle * progress) : angle * progress;
    }
    // A picture shrunk to a point shows nothing, and its transform has no inverse: leave it out.
    if (roles.moving && !(scale > 0))
        return roles.resting;

    const auto spun = factory->imageModelTransformedBy(roles.moving, scaledAndTurnedAboutCentre(size, scale, turn));
    return factory->imageModelCompositedOver(factory->imageModelWithAlpha(spun, scale), roles.resting,
                                             Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Transitions
