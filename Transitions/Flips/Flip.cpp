/*
 * Draws a single turning card per frame, carrying the first picture before the halfway point and
 * the second from there on. The turn itself comes from AffineTransform::flip, which is given the
 * progress, the side and which half is running.
 */
#include "Transitions/Flips/Flip.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Scenes/SceneConventions.h"

namespace Orbel::Transitions {

using geometry::AffineTransform;
using Imaging::DrawingListEntry;
using Imaging::ImageModelFactory;

FlipTransition::FlipTransition()
    : CataloguedTransition(L"Flip")
{
}

boost::shared_ptr<Imaging::ImageModel>
FlipTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                         boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                         const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const AffineTransform projection = Scene::projection(5);
    const unsigned int side = ORBEL_UNSIGNED_INPUT(properties, L"inputSideDirection");

    // The card keeps its nearer edge just behind the near plane; a direction outside 1 to 4 only moves it
    // back, unturned.
    const bool front = progress < 0.5f;
    AffineTransform modelView;
    // The same flag goes to flip and picks the picture below, so both change on the same frame; at
    // progress 0.5 exactly it is already false and the second picture shows.
    modelView.flip(progress, static_cast<int>(side), front);
    return factory->imageModelFromDrawingList({DrawingListEntry(front ? from : to, modelView, projection)}, size);
}

} // namespace Orbel::Transitions
