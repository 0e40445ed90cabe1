/*
 * Builds each frame as a drawing list of two parts: the zigzag strips of one picture and a single
 * flat entry for the other. The motion input decides which picture folds, appendAccordion cuts,
 * lights and places its strips, and the flat picture joins the list last, about one scene unit
 * deeper.
 */
#include "Transitions/Accordions/AccordianSlide.h"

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

AccordianSlideTransition::AccordianSlideTransition()
    : CataloguedTransition(L"AccordianSlide")
{
}

boost::shared_ptr<Imaging::ImageModel>
AccordianSlideTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                   boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                                   const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const AffineTransform projection = Scene::projection(6);
    const unsigned int motion = ORBEL_UNSIGNED_INPUT(properties, L"inputMotion");
    const unsigned int side = ORBEL_UNSIGNED_INPUT(properties, L"inputSideDirection");
    const unsigned int lighting = ORBEL_UNSIGNED_INPUT(properties, L"inputLighting");

    // "Grow" (every motion but 2) unfolds the incoming picture from the left (bottom) edge over the
    // outgoing one; "Shrink" folds the outgoing picture up against that edge. Every direction anchors
    // the accordion there: 2 draws as 1 and 3 as 4.
    const bool shrink = motion == 2;
    const auto& folded = shrink ? from : to;
    const auto& flat = shrink ? to : from;
    // Compression is the share of the frame the accordion covers. At progress 0.25, "Grow" has
    // unfolded the incoming picture over a quarter of the frame, from -1 to -0.5, while "Shrink"
    // still spreads the outgoing one over three quarters, up to 0.5.
    const float compression = shrink ? 1 - progress : progress;

    std::list<DrawingListEntry> entries;
    appendAccordion(entries, folded, compression, -1, accordionLayout(side), accordionLighting(lighting), size,
                    projection);
    AffineTransform behind;
    // Scale and depth belong together: this scale makes a picture at depth 5 fill the frame, as
    // FillScaleAt4 does for the strips. Changing one without the other would make the flat picture
    // miss the frame's edges.
    behind.scale(Scene::FillScaleAt5, Scene::FillScaleAt5, 1);
    behind.translate(0, 0, -5 + Scene::DepthNudge);
    entries.emplace_back(flat, behind, projection);
    return factory->imageModelFromDrawingList(entries, size);
}

} // namespace Orbel::Transitions
