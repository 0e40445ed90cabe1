/*
 * Scales one picture about the frame's centre and lays it over the other, which stays still at
 * full size. The in or out choice gives the two roles, and progress becomes a scale that falls for
 * a leaving picture and rises for an arriving one. The picture keeps its opacity throughout.
 */
#include "Transitions/Zooms/Zoom.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryUtilities.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Shapes/MovingPicture.h"

namespace Orbel::Transitions {

using geometry::Rectangle;
using Imaging::ImageModelFactory;

ZoomTransition::ZoomTransition()
    : CataloguedTransition(L"Zoom")
{
}

boost::shared_ptr<Imaging::ImageModel>
ZoomTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                         boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                         const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const float w = size.width;
    const float h = size.height;

    // In to out: "from" shrinks over "to"; out to in: "to" grows over "from".
    const MovingPicture roles = movingPicture(ORBEL_INT_INPUT(properties, L"inputInOut"), from, to);
    // At progress 0.25 a leaving picture has scale 0.75 and an arriving one 0.25. A null moving
    // picture passes the test below even at scale 0 and goes on to the factory.
    const float scale = roles.arriving ? progress : 1 - progress;
    // A picture shrunk to a point shows nothing, and its transform has no inverse: leave it out.
    if (roles.moving && !(scale > 0))
        return roles.resting;

    // The target is centred: a 200 × 100 frame at scale 0.25 gives a 50 × 25 rectangle at (75,
    // 37.5).
    const Rectangle target((0 + w) * 0.5f - w * scale * 0.5f, (0 + h) * 0.5f - h * scale * 0.5f, w * scale, h * scale);
    const geometry::AffineTransform transform =
        geometry::TransformFromRectToRect(Rectangle::fromSize(size), target, true);
    return factory->imageModelCompositedOver(factory->imageModelTransformedBy(roles.moving, transform), roles.resting,
                                             Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Transitions
