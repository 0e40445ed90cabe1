/*
 * Chooses which picture moves, turns progress into a signed angle for it, and composites the swung
 * picture over the resting one, which is passed on unturned.
 */
#include "Transitions/Pivots/PivotSlide.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Pivots/PivotSwing.h"
#include "Transitions/Shapes/MovingPicture.h"

namespace Orbel::Transitions {

PivotSlideTransition::PivotSlideTransition()
    : CataloguedTransition(L"PivotSlide")
{
}

boost::shared_ptr<Imaging::ImageModel>
PivotSlideTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                               boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                               const Foundation::Properties& properties)
{
    const geometry::Size size = outputSizeInput(properties);
    const float turn = quarterTurn(ORBEL_INT_INPUT(properties, L"inputRotationDirection"));

    // In to out: "from" swings out (clockwise for direction 1); out to in: "to" swings in from a quarter
    // turn the other way.
    const MovingPicture roles = movingPicture(ORBEL_INT_INPUT(properties, L"inputInOut"), from, to);
    // Both cases turn in the same sense as progress grows: a leaving picture goes from 0 to -turn,
    // an arriving one from turn to 0. At progress 0.25 the angles are -0.25 and 0.75 of turn, and
    // an arriving picture ends exactly unrotated.
    const float angle = roles.arriving ? turn : -turn;
    const float t = roles.arriving ? 1 - progress : progress;
    const int corner = ORBEL_INT_INPUT(properties, L"inputCorner");
    // The moving picture must be the first argument, the one on top.
    return Imaging::ImageModelFactory::instance()->imageModelCompositedOver(
        swungAboutCorner(roles.moving, angle * t, corner, size), roles.resting, Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Transitions
