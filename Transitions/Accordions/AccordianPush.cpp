#include "Transitions/Accordions/AccordianPush.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Accordions/AccordionFold.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Scenes/SceneConventions.h"

#include <list>

namespace Orbel::Transitions {

using geometry::AffineTransform;
using Imaging::DrawingListEntry;
using Imaging::ImageModelFactory;

AccordianPushTransition::AccordianPushTransition()
    : CataloguedTransition(L"AccordianPush")
{
}

boost::shared_ptr<Imaging::ImageModel>
AccordianPushTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                  boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                                  const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const AffineTransform projection = Scene::projection(6);
    const unsigned int side = ORBEL_UNSIGNED_INPUT(properties, L"inputSideDirection");
    const unsigned int lighting = ORBEL_UNSIGNED_INPUT(properties, L"inputLighting");

    // The first accordion unfolds from the left (bottom) edge as t grows, the second folds up against the
    // right (top) edge; directions 2 and 3 run backwards with the pictures exchanged, so the incoming
    // picture unfolds from the right (top). Another direction pushes as the default, 1.
    const bool reversed = side == 2 || side == 3;
    const float t = reversed ? 1 - progress : progress;
    const auto& first = reversed ? from : to;
    const auto& second = reversed ? to : from;

    const AccordionLayout layout = accordionLayout(side);
    const AccordionLighting light = accordionLighting(lighting);
    std::list<DrawingListEntry> entries;
    appendAccordion(entries, first, t, -1, layout, light, size, projection);
    appendAccordion(entries, second, 1 - t, -1 + 2 * t, layout, light, size, projection);
    return factory->imageModelFromDrawingList(entries, size);
}

} // namespace Orbel::Transitions
