/*
 * Shifts one of the two pictures by a share of the frame's width and height at once and composites
 * it over the other, which stays put. The roles come first, since they decide both which picture
 * moves and whether its offset counts towards zero or away from it.
 */
#include "Transitions/Slides/DiagonalSlide.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Shapes/MovingPicture.h"
#include "Transitions/Shapes/Translation.h"

namespace Orbel::Transitions {

using Imaging::ImageModelFactory;

DiagonalSlideTransition::DiagonalSlideTransition()
    : CataloguedTransition(L"DiagonalSlide")
{
}

boost::shared_ptr<Imaging::ImageModel>
DiagonalSlideTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                  boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                                  const Foundation::Properties& properties)
{
    const geometry::Size size = outputSizeInput(properties);
    const float w = size.width;
    const float h = size.height;

    const MovingPicture roles = movingPicture(ORBEL_INT_INPUT(properties, L"inputInOut"), from, to);
    // An arriving picture runs from -1 to 0 and ends in place; a leaving one runs from 0 to 1.
    // With direction 1, w = 1920 and progress 0.25, dx is -1440 arriving and 480 leaving.
    const float o = roles.arriving ? progress - 1 : progress;
    const int direction = ORBEL_INT_INPUT(properties, L"inputDiagonalDirection");

    // Nothing is cut: at the ends the moving picture lies wholly outside, touching one corner. Another
    // direction leaves it in place.
    float dx = 0, dy = 0;
    // With y growing upwards, 1 moves right and down, 2 left and down, 3 left and up, 4 right and
    // up.
    switch (direction) {
    case 1:
        dx = w * o;
        dy = -h * o;
        break;
    case 2:
        dx = -w * o;
        dy = -h * o;
        break;
    case 3:
        dx = -w * o;
        dy = h * o;
        break;
    case 4:
        dx = w * o;
        dy = h * o;
        break;
    default:
        break;
    }
    return ImageModelFactory::instance()->imageModelCompositedOver(imageModelTranslatedBy(roles.moving, dx, dy),
                                                                   roles.resting, Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Transitions
