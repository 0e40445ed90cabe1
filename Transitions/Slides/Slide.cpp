/*
 * Moves one picture while the other rests, and gives each its own part of the divided frame. The
 * roles choose the moving picture, the sign of its offset and which part it keeps, while the
 * division itself depends on direction and progress alone. The two parts share the edge that the
 * moving picture's border follows, so neither picture is drawn beneath the other.
 */
#include "Transitions/Slides/Slide.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Shapes/MovingPicture.h"
#include "Transitions/Shapes/TransitionsUtility.h"
#include "Transitions/Shapes/Translation.h"

namespace Orbel::Transitions {

using geometry::Rectangle;
using Imaging::ImageModelFactory;

SlideTransition::SlideTransition()
    : CataloguedTransition(L"Slide")
{
}

boost::shared_ptr<Imaging::ImageModel>
SlideTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                          boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                          const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const float w = size.width;
    const float h = size.height;
    const float t = progress;

    const MovingPicture roles = movingPicture(ORBEL_INT_INPUT(properties, L"inputInOut"), from, to);
    // Arriving runs from -1 to 0, leaving from 0 to 1. For direction 1 with w = 1920 and t = 0.25,
    // an arriving picture sits at -1440 and shows in 0 to 480; a leaving one sits at 480 and shows
    // from there on.
    const float offset = roles.arriving ? t - 1 : t;
    // Read as the other readers of the mode do; the picture does not depend on it.
    outputModeInput(properties);
    const int direction = ORBEL_INT_INPUT(properties, L"inputSideDirection");

    float dx = 0, dy = 0;
    Rectangle slice;
    Rectangle rest;
    const Rectangle frame = Rectangle::fromSize(size);
    switch (direction) {
    case 1:
        dx = offset * w;
        DivideRect(frame, slice, rest, w * t, DivideRectLeft);
        break;
    case 2:
        dx = -offset * w;
        DivideRect(frame, slice, rest, w * t, DivideRectRight);
        break;
    case 3:
        dy = -offset * h;
        DivideRect(frame, slice, rest, h * t, DivideRectTop);
        break;
    case 4:
        dy = offset * h;
        DivideRect(frame, slice, rest, h * t, DivideRectBottom);
        break;
    default:
        break;
    }
    const auto moved = imageModelTranslatedBy(roles.moving, dx, dy);
    // The leaving picture keeps the rest of the frame; the arriving one takes the slice.
    const Rectangle& movingPart = roles.arriving ? slice : rest;
    // Always the part the moving picture does not take; both choices must switch together, or the
    // two crops would claim the same area.
    const Rectangle& restingPart = roles.arriving ? rest : slice;
    return factory->imageModelCompositedOver(factory->imageModelCroppedBy(moved, movingPart),
                                             factory->imageModelCroppedBy(roles.resting, restingPart),
                                             Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Transitions
