#include "Transitions/Cards/ZoomFly.h"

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

ZoomFlyTransition::ZoomFlyTransition()
    : CataloguedTransition(L"ZoomFly")
{
}

boost::shared_ptr<Imaging::ImageModel>
ZoomFlyTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                            boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                            const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const AffineTransform projection = Scene::projection(8);
    const float t = progress;

    // Until 0.75 the card recedes from depth 3 to 6, turning over twice and swinging out to alternate
    // sides; then it comes straight back, turned over.
    float offset = 0, depth = 12 * t - 15, angle = 180;
    if (t < 0.75f) {
        offset = float(std::sin(4 * M_PI * t));
        depth = -4 * t - 3;
        angle = float((1 - std::cos(4 * M_PI * t)) * 90);
    }
    // The picture facing the eye; the second one turned a further half revolution so it is not mirrored.
    const bool second = !(t < 0.110325f) && (t < 0.36365f || !(t < 0.615725f));
    // A whole turn is drawn as none: its rounding would tilt the card at depth 3 through the near plane.
    if (second)
        angle = angle < 180 ? angle + 180 : angle - 180;
    const SideMotion motion = sideMotion(ORBEL_UNSIGNED_INPUT(properties, L"inputSideDirection"), offset);

    AffineTransform card;
    card.translate(motion.x, motion.y, depth);
    card.rotate(angle, motion.axisX, motion.axisY, 0);
    std::list<DrawingListEntry> entries;
    entries.emplace_back(second ? to : from, card, projection);
    return factory->imageModelFromDrawingList(entries, size);
}

} // namespace Orbel::Transitions
