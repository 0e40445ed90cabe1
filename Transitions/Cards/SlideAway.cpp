#include "Transitions/Cards/SlideAway.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Cards/SideMotion.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Scenes/SceneConventions.h"

#include <cmath>
#include <list>

namespace Orbel::Transitions {

using geometry::AffineTransform;
using Imaging::DrawingListEntry;
using Imaging::ImageModelFactory;

SlideAwayTransition::SlideAwayTransition()
    : CataloguedTransition(L"SlideAway")
{
}

boost::shared_ptr<Imaging::ImageModel>
SlideAwayTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                              boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                              const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const AffineTransform projection = Scene::projection(8);
    const float t = progress;

    // The first half swings the card out by up to a unit and back by up to a unit while it turns to a
    // right angle; the second half keeps it a side wall that returns halfway and recedes, shrinking away.
    float offset = 1.5f - t, depth = -4 * t - 2, angle = 90, scale = 2 - 2 * t;
    if (t < 0.5f) {
        offset = float(std::sin(M_PI * t));
        depth = float(-3 - std::sin(M_PI * t));
        angle = 180 * t;
        scale = 1;
    }
    const SideMotion motion = sideMotion(ORBEL_UNSIGNED_INPUT(properties, L"inputSideDirection"), offset);

    AffineTransform card;
    card.translate(motion.x, motion.y, depth);
    card.rotate(angle, motion.axisX, motion.axisY, 0);
    card.scale(scale, scale, 1);
    AffineTransform background;
    background.scale(Scene::FillScaleAt7, Scene::FillScaleAt7, 1);
    background.translate(0, 0, -7 + Scene::DepthNudge);

    std::list<DrawingListEntry> entries;
    entries.emplace_back(to, background, projection);
    entries.emplace_back(from, card, projection);
    return factory->imageModelFromDrawingList(entries, size);
}

} // namespace Orbel::Transitions
