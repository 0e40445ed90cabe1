/*
 * Shows one picture inside a box clipped from the frame and the other around it. The in out input
 * decides which picture is inside and whether t runs with the progress or against it; t then sizes
 * three cuts taken off the frame in turn, and what remains is the box. For edges 1 to 4 the box is
 * the whole frame at t = 0 and has shrunk to nothing at t = 1.
 */
#include "Transitions/Irises/EdgeBox.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Shapes/TransitionsUtility.h"

namespace Orbel::Transitions {

using geometry::Rectangle;
using Imaging::ImageModelFactory;

EdgeBoxTransition::EdgeBoxTransition()
    : CataloguedTransition(L"EdgeBox")
{
}

boost::shared_ptr<Imaging::ImageModel>
EdgeBoxTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                            boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                            const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const int inOut = ORBEL_INT_INPUT(properties, L"inputInOut");
    const int edge = ORBEL_INT_INPUT(properties, L"inputEdge");

    // The box shows `inside` over `outside`; null pictures for another in out value fail the factory's check.
    boost::shared_ptr<Imaging::ImageModel> inside;
    boost::shared_ptr<Imaging::ImageModel> outside;
    float t = 0;
    if (inOut == 1) {
        inside = from;
        outside = to;
        t = progress;
    } else if (inOut == 2) {
        inside = to;
        outside = from;
        // Running t backwards makes the box grow: at progress 0.25, t is 0.75 and the box has a
        // quarter of the frame's width and height.
        t = 1 - progress;
    }

    // Three cuts, each of the previous remainder, leave the box touching the chosen side.
    const float across = 0.5f * size.width * t;
    const float up = 0.5f * size.height * t;
    struct Cut {
        float amount;
        DivideRectEdge edge;
    };
    // The first two cuts take equal amounts off opposite sides, which centres the box; the third
    // takes its whole amount off one side, so the box touches the side opposite. In an 800 by 600
    // frame with t = 0.5 and edge 1, 200 goes from the left, 200 from the right and 300 from the
    // bottom, leaving 400 by 300 at the middle of the top.
    Cut cuts[3] = {};
    bool known = true;
    switch (edge) {
    case 1:
        cuts[0] = {across, DivideRectLeft};
        cuts[1] = {across, DivideRectRight};
        cuts[2] = {2 * up, DivideRectBottom};
        break;
    case 2:
        cuts[0] = {up, DivideRectTop};
        cuts[1] = {up, DivideRectBottom};
        cuts[2] = {2 * across, DivideRectLeft};
        break;
    case 3:
        cuts[0] = {across, DivideRectLeft};
        cuts[1] = {across, DivideRectRight};
        cuts[2] = {2 * up, DivideRectTop};
        break;
    case 4:
        cuts[0] = {up, DivideRectTop};
        cuts[1] = {up, DivideRectBottom};
        cuts[2] = {2 * across, DivideRectRight};
        break;
    default:
        known = false;
        break;
    }
    // For an edge outside 1 to 4 no cut is applied and the box stays as its default constructor
    // leaves it.
    Rectangle box;
    if (known) {
        box = Rectangle::fromSize(size);
        for (const Cut& cut : cuts) {
            Rectangle slice;
            Rectangle rest;
            DivideRect(box, slice, rest, cut.amount, cut.edge);
            box = rest;
        }
    }
    return factory->imageModelCompositedOver(
        factory->imageModelClippedBy(inside, Graphics::BezierPath::fromRectangle(box)), outside,
        Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Transitions
