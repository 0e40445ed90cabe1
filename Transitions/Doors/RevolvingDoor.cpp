#include "Transitions/Doors/RevolvingDoor.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Scenes/FloorReflection.h"
#include "Transitions/Scenes/SceneConventions.h"

#include <list>

namespace Orbel::Transitions {

using geometry::AffineTransform;
using Graphics::Color;
using Imaging::DrawingListEntry;
using Imaging::ImageModelFactory;

namespace {

// The hinge on the frame's edge (hx, hy) and the axis it turns about.
struct Hinge {
    float hx, hy;
    float axisX, axisY;
};

// A leaf filling the frame at depth 5, turned `angle` about its hinge; `mirrored` flips it upside down
// and moves it down by 2, for a floor reflection.
AffineTransform leaf(const Hinge& hinge, float angle, bool mirrored)
{
    AffineTransform transform;
    transform.scale(Scene::FillScaleAt5, mirrored ? -Scene::FillScaleAt5 : Scene::FillScaleAt5, 1);
    transform.translate(hinge.hx, mirrored ? 2 : hinge.hy, -5);
    transform.rotate(angle, hinge.axisX, hinge.axisY, 0);
    transform.translate(-hinge.hx, -hinge.hy, 0);
    return transform;
}

} // namespace

RevolvingDoorTransition::RevolvingDoorTransition()
    : CataloguedTransition(L"RevolvingDoor")
{
}

boost::shared_ptr<Imaging::ImageModel>
RevolvingDoorTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                  boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                                  const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);

    // "in out" 1 opens the door on the first picture; any other value runs it backwards with the pictures
    // exchanged.
    const bool opening = ORBEL_INT_INPUT(properties, L"inputInOut") == 1;
    const float t = opening ? progress : 1 - progress;
    const auto leaving = factory->imageModelWithAlpha(opening ? from : to, 1 - 0.25f * t);
    const auto arriving = opening ? to : from;

    // The leaving leaf turns away from the frame, the arriving one, 120 degrees behind it, into it. An
    // edge outside 1 to 4 hinges at the top, as 1.
    Hinge hinge{0, 1, 1, 0};
    float leavingAngle = -120 * t, arrivingAngle = (1 - t) * 120;
    switch (ORBEL_INT_INPUT(properties, L"inputEdge")) {
    case 2: // right
        hinge = {1, 0, 0, 1};
        leavingAngle = 120 * t, arrivingAngle = (t - 1) * 120;
        break;
    case 3: // bottom
        hinge = {0, -1, 1, 0};
        leavingAngle = 120 * t, arrivingAngle = (t - 1) * 120;
        break;
    case 4: // left
        hinge = {-1, 0, 0, 1};
        leavingAngle = -120 * t, arrivingAngle = (t - 1) * -120;
        break;
    default:
        break;
    }
    const AffineTransform projection = Scene::projection(7);

    std::list<DrawingListEntry> entries;
    // On a vertical hinge the arriving leaf stands on a shiny floor.
    if (hinge.axisY != 0) {
        const auto reflection =
            Scene::floorReflection(arriving, size, Color(Color::white(), 0.75f), Color::transparentWhite());
        entries.emplace_back(reflection, leaf(hinge, arrivingAngle, true), projection);
    }
    entries.emplace_back(arriving, leaf(hinge, arrivingAngle, false), projection);
    entries.emplace_back(leaving, leaf(hinge, leavingAngle, false), projection);
    return factory->imageModelFromDrawingList(entries, size);
}

} // namespace Orbel::Transitions
