#include "Transitions/Orbits/Cube.h"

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

CubeTransition::CubeTransition()
    : CataloguedTransition(L"Cube")
{
}

boost::shared_ptr<Imaging::ImageModel>
CubeTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                         boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                         const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const AffineTransform projection = Scene::projection(5);
    const unsigned int side = ORBEL_UNSIGNED_INPUT(properties, L"inputSideDirection");

    // Directions 1 and 3 turn positively about y and x, 2 and 4 negatively; the incoming face stands a
    // quarter turn back against the turn. Another direction draws as the default, 1.
    const bool aboutX = side == 3 || side == 4;
    const float sense = (side == 2 || side == 4) ? -1 : 1;
    const float angle = sense * 90 * progress;
    const double axisX = aboutX ? 1 : 0;
    const double axisY = aboutX ? 0 : 1;

    // The cube's centre recedes as it turns, so that its leading edge stays at the near plane.
    const float centre =
        static_cast<float>(-3 - 1.4142135623730951 * std::sin((45 + 90 * double(progress)) * 6.283185307179586 / 360));

    AffineTransform outgoing;
    outgoing.translate(0, 0, centre);
    outgoing.rotate(angle, axisX, axisY, 0);
    AffineTransform incoming = outgoing;
    incoming.rotate(-sense * 90, axisX, axisY, 0);
    outgoing.translate(0, 0, 1);
    incoming.translate(0, 0, 1);

    return factory->imageModelFromDrawingList(
        {DrawingListEntry(from, outgoing, projection), DrawingListEntry(to, incoming, projection)}, size);
}

} // namespace Orbel::Transitions
