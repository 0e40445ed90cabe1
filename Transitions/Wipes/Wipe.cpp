/*
 * Splits the frame in two at a line set by progress and fills one part from each picture. The
 * direction picks the edge the line starts from and whether width or height is measured. Neither
 * picture moves: both are cropped in place, so the second is uncovered rather than slid in.
 */
#include "Transitions/Wipes/Wipe.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Shapes/TransitionsUtility.h"

namespace Orbel::Transitions {

using geometry::Rectangle;
using Imaging::ImageModelFactory;

WipeTransition::WipeTransition()
    : CataloguedTransition(L"Wipe")
{
}

boost::shared_ptr<Imaging::ImageModel>
WipeTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                         boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                         const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const int direction = ORBEL_INT_INPUT(properties, L"inputSideDirection");

    // "to" takes the slice at the entering side; another direction keeps nothing of either picture.
    const Rectangle frame = Rectangle::fromSize(size);
    Rectangle slice;
    Rectangle rest;
    switch (direction) {
    case 1:
        // On a 200 pixel width at progress 0.25, `slice` is 0 to 50 and `rest` 50 to 200; from the
        // right they would be 150 to 200 and 0 to 150.
        DivideRect(frame, slice, rest, size.width * progress, DivideRectLeft);
        break;
    case 2:
        DivideRect(frame, slice, rest, size.width * progress, DivideRectRight);
        break;
    case 3:
        DivideRect(frame, slice, rest, size.height * progress, DivideRectTop);
        break;
    case 4:
        DivideRect(frame, slice, rest, size.height * progress, DivideRectBottom);
        break;
    default:
        break;
    }
    // Both crops come from the same cut, so they meet at the line without overlap or gap; slice
    // and rest must stay paired with "to" and "from".
    return factory->imageModelCompositedOver(factory->imageModelCroppedBy(to, slice),
                                             factory->imageModelCroppedBy(from, rest),
                                             Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Transitions
