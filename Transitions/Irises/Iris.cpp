/*
 * Cuts one picture to an outline and lays it over the other. The roles are settled first, because
 * they give both the picture to clip and the fraction that sizes the outline. The outline is
 * measured in a rectangle of the full output size.
 */
#include "Transitions/Irises/Iris.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Irises/IrisShapes.h"

namespace Orbel::Transitions {

using Imaging::ImageModelFactory;

IrisTransition::IrisTransition()
    : CataloguedTransition(L"Iris")
{
}

boost::shared_ptr<Imaging::ImageModel>
IrisTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                         boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                         const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const int inOut = ORBEL_INT_INPUT(properties, L"inputInOut");
    const int shape = ORBEL_INT_INPUT(properties, L"inputShape");

    const IrisRoles roles = irisRoles(inOut, from, to, progress);
    const auto opening = irisShape(shape, geometry::Rectangle::fromSize(size), roles.fraction);
    // The clipped picture is the upper layer, so the outside picture shows wherever the opening
    // does not reach. An inputShape outside 1 to 5 gives an empty path to clip by.
    return factory->imageModelCompositedOver(factory->imageModelClippedBy(roles.inside, opening), roles.outside,
                                             Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Transitions
