/*
 * Renders the picture now facing the viewer three times, once per colour channel, and adds the
 * three renderings. Scene::turnOver supplies the two pictures, the axis and the running value t;
 * which picture shows, how far the planes spread, their depth and their angle all follow from t.
 * At both ends of the run spread and angle come down to zero and the planes coincide at depth 5.
 */
#include "Transitions/Flips/ColorPlanes.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Scenes/SceneConventions.h"

#include <cmath>

namespace Orbel::Transitions {

using geometry::AffineTransform;
using Imaging::DrawingListEntry;
using Imaging::ImageModelFactory;

ColorPlanesTransition::ColorPlanesTransition()
    : CataloguedTransition(L"ColorPlanes")
{
}

boost::shared_ptr<Imaging::ImageModel>
ColorPlanesTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                                const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const AffineTransform projection = Scene::projection(8);
    const unsigned int side = ORBEL_UNSIGNED_INPUT(properties, L"inputSideDirection");

    const Scene::TurnOver turn = Scene::turnOver(side, from, to, progress);
    const float t = turn.t;

    const auto& card = t < 0.5f ? turn.first : turn.second;
    const float off = 0.001f;
    // Each plane keeps a thousandth of the other two channels, so where all three overlap a
    // channel adds up to 1 + 0.001 + 0.001 = 1.002 of its value.
    const boost::shared_ptr<Imaging::ImageModel> planes[] = {
        factory->imageModelColorMultipliedBy(card, 1, off, off, 1),
        factory->imageModelColorMultipliedBy(card, off, 1, off, 1),
        factory->imageModelColorMultipliedBy(card, off, off, 1, 1),
    };

    // The planes part furthest and come nearest (depth 4) halfway.
    const double v = std::sin(M_PI * t);
    const double offset = 0.5 * v;
    const double dx = turn.vertical ? 0 : offset;
    const double dy = turn.vertical ? offset : 0;
    const double z = v - 5;
    // The angle jumps from 90 to -90 degrees at t = 0.5, when the card is edge-on and the picture
    // changes. At t = 0.75 it is -45, and it ends at 0, so the second picture arrives unmirrored.
    const float angle = t < 0.5f ? 180 * t : (1 - t) * -180;

    boost::shared_ptr<Imaging::ImageModel> result;
    for (int plane = 0; plane < 3; ++plane) {
        const double shift = plane - 1; // red to the one side, green in place, blue to the other
        AffineTransform modelView;
        // The last call acts on the picture first: each plane turns about its own centre line and
        // is then shifted.
        modelView.scale(Scene::FillScaleAt5, Scene::FillScaleAt5, 1);
        modelView.translate(shift * dx, shift * dy, z);
        modelView.rotate(angle, turn.axisX, turn.axisY, 0);
        const auto model =
            factory->imageModelFromDrawingList({DrawingListEntry(planes[plane], modelView, projection)}, size);
        result = result ? factory->imageModelAddedTo(model, result) : model;
    }
    return result;
}

} // namespace Orbel::Transitions
