/*
 * Moves both pictures by the same amount, one frame size apart, and crops each to its own part of
 * the frame before joining them. The direction fixes the two offsets and the side from which the
 * frame is divided, and these must agree or the crops would miss the pictures. Near either end the
 * input picture is returned as it came, before any property is read.
 */
#include "Transitions/Slides/Push.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Shapes/TransitionsUtility.h"
#include "Transitions/Shapes/Translation.h"

namespace Orbel::Transitions {

using geometry::Rectangle;
using Imaging::ImageModelFactory;

PushTransition::PushTransition()
    : CataloguedTransition(L"Push")
{
}

boost::shared_ptr<Imaging::ImageModel>
PushTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                         boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                         const Foundation::Properties& properties)
{
    // The very ends are the pictures themselves: nothing to build.
    if (progress < 0.001)
        return from;
    if (progress > 1 - double(0.001f))
        return to;

    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const int direction = ORBEL_INT_INPUT(properties, L"inputSideDirection");

    // "to" fills the slice at the entering side, "from" the rest; another direction moves nothing and
    // keeps nothing of either picture.
    const float w = size.width;
    const float h = size.height;
    const float t = progress;
    float fromX = 0, fromY = 0, toX = 0, toY = 0;
    Rectangle slice;
    Rectangle rest;
    const Rectangle frame = Rectangle::fromSize(size);
    switch (direction) {
    // With w = 1920 and t = 0.25, "from" starts at 480 and "to" at -1440, so "to" reaches exactly
    // to 480, the edge of the slice.
    case 1:
        fromX = w * t;
        toX = (t - 1) * w;
        DivideRect(frame, slice, rest, w * t, DivideRectLeft);
        break;
    case 2:
        fromX = -w * t;
        toX = (1 - t) * w;
        DivideRect(frame, slice, rest, w * t, DivideRectRight);
        break;
    case 3:
        fromY = -h * t;
        toY = (1 - t) * h;
        DivideRect(frame, slice, rest, h * t, DivideRectTop);
        break;
    case 4:
        fromY = h * t;
        toY = (t - 1) * h;
        DivideRect(frame, slice, rest, h * t, DivideRectBottom);
        break;
    default:
        break;
    }
    // The crops follow the moves because slice and rest are in frame coordinates; cropped first,
    // the cut edges would travel with the pictures.
    return factory->imageModelCompositedOver(
        factory->imageModelCroppedBy(imageModelTranslatedBy(to, toX, toY), slice),
        factory->imageModelCroppedBy(imageModelTranslatedBy(from, fromX, fromY), rest),
        Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Transitions
