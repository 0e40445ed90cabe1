/*
 * Shows a picture as two halves that slide apart or together, with the other picture in the gap.
 * The in or out choice settles which picture is cut and how progress maps to opening; the sides
 * choice sets the axis. Each half is cropped from its picture, moved, then trimmed to the strip of
 * the frame it still covers. The two strips and the gap between them are finally composited into
 * one image.
 */
#include "Transitions/Wipes/BarnDoor.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Shapes/TransitionsUtility.h"

namespace Orbel::Transitions {

using geometry::AffineTransform;
using geometry::Rectangle;
using Imaging::ImageModelFactory;

BarnDoorTransition::BarnDoorTransition()
    : CataloguedTransition(L"BarnDoor")
{
}

boost::shared_ptr<Imaging::ImageModel>
BarnDoorTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                             boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                             const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const int inOut = ORBEL_INT_INPUT(properties, L"inputInOut");
    const int sides = ORBEL_INT_INPUT(properties, L"inputTwoSides");

    // The doors are cut from `doors` and open by t; `revealed` shows between them.
    boost::shared_ptr<Imaging::ImageModel> doors;
    boost::shared_ptr<Imaging::ImageModel> revealed;
    float t = 0;
    // Out to in is the same motion run backwards: at progress 0.25 the doors are still 0.75 open,
    // and at 1 they are shut.
    if (inOut == 1) {
        doors = from;
        revealed = to;
        t = progress;
    } else if (inOut == 2) {
        doors = to;
        revealed = from;
        t = 1 - progress;
    }

    const float halfWidth = 0.5f * size.width;
    const float halfHeight = 0.5f * size.height;
    const Rectangle frame = Rectangle::fromSize(size);
    AffineTransform moveFirst;
    AffineTransform moveSecond;
    Rectangle firstStrip;
    Rectangle secondStrip;
    Rectangle middle;
    Rectangle rest;
    // Null for another two sides value (or in out value): the factory's check on a null picture fails.
    boost::shared_ptr<Imaging::ImageModel> firstDoor;
    boost::shared_ptr<Imaging::ImageModel> secondDoor;
    if (sides == 1) {
        // With a height of 100 and t = 0.25, travel is 12.5 and the strip 37.5: the bottom door, 0
        // to 50, moves to -12.5 to 37.5 and shows from 0 to 37.5, while the top one shows from
        // 62.5 to 100.
        const float travel = halfHeight * t;
        moveFirst.translate(0, -travel, 0);
        moveSecond.translate(0, travel, 0);
        const float strip = (1 - t) * halfHeight;
        // The second strip is cut from what the first cut left, so `middle` ends up as exactly the
        // gap between the doors.
        DivideRect(frame, firstStrip, rest, strip, DivideRectBottom);
        DivideRect(rest, secondStrip, middle, strip, DivideRectTop);
        firstDoor = factory->imageModelCroppedBy(doors, Rectangle(0, 0, size.width, halfHeight));
        secondDoor = factory->imageModelCroppedBy(doors, Rectangle(0, halfHeight, size.width, halfHeight));
    } else if (sides == 2) {
        // The same along the width: 200 wide and half open, each door has moved 50 and still shows
        // 50.
        const float travel = halfWidth * t;
        moveFirst.translate(-travel, 0, 0);
        moveSecond.translate(travel, 0, 0);
        const float strip = (1 - t) * halfWidth;
        DivideRect(frame, firstStrip, rest, strip, DivideRectLeft);
        DivideRect(rest, secondStrip, middle, strip, DivideRectRight);
        firstDoor = factory->imageModelCroppedBy(doors, Rectangle(0, 0, halfWidth, size.height));
        secondDoor = factory->imageModelCroppedBy(doors, Rectangle(halfWidth, 0, halfWidth, size.height));
    }

    // The strips are in output coordinates, so this crop has to follow the move; it removes the
    // part of the door pushed past the frame's edge.
    const auto first = factory->imageModelCroppedBy(factory->imageModelTransformedBy(firstDoor, moveFirst), firstStrip);
    const auto second =
        factory->imageModelCroppedBy(factory->imageModelTransformedBy(secondDoor, moveSecond), secondStrip);
    const auto between = factory->imageModelCroppedBy(revealed, middle);
    // Strips and gap meet at their edges without overlapping, so the compositing joins the three
    // pieces.
    return factory->imageModelCompositedOver(
        factory->imageModelCompositedOver(first, second, Imaging::CompositionModeSourceOver), between,
        Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Transitions
