#include "Transitions/Orbits/Carousel.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Scenes/SceneConventions.h"

#include <cmath>
#include <list>

namespace Orbel::Transitions {

using geometry::AffineTransform;
using Imaging::DrawingListEntry;
using Imaging::ImageModelFactory;

namespace {

constexpr int CardCount = 7;

// A card faces the viewer until its own turn h reaches 45 degrees, is edge-on at 90, jumps to the other
// edge-on position (270) and faces the viewer again, turned over, from 135 on.
float cardAngle(float h)
{
    if (h < 45)
        return 0;
    if (h < 90)
        return 2 * h - 90;
    if (h < 135)
        return 2 * h + 90;
    return 360;
}

} // namespace

CarouselTransition::CarouselTransition()
    : CataloguedTransition(L"Carousel")
{
}

boost::shared_ptr<Imaging::ImageModel>
CarouselTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                             boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                             const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const AffineTransform projection = Scene::projection(8);
    const unsigned int side = ORBEL_UNSIGNED_INPUT(properties, L"inputSideDirection");

    const Scene::TurnOver turn = Scene::turnOver(side, from, to, progress);
    const float t = turn.t;

    std::list<DrawingListEntry> entries;
    for (int card = 0; card < CardCount; ++card) {
        // Cards 30 degrees apart on an ellipse about depth 4.5, half-width 2 and half-depth 1.5.
        const double place = card * M_PI / 6 + t * M_PI;
        const float across = static_cast<float>(-2 * std::sin(place));
        const float depth = static_cast<float>(1.5 * std::cos(place) - 4.5);
        const float angle = cardAngle(15.0f * card + 90 * t);

        // A card turned all the way over is drawn unturned: in single precision a turn of 360 degrees
        // tilts the front card, which stands at the near plane, enough to cut half of it off.
        AffineTransform modelView;
        modelView.translate(turn.vertical ? 0 : across, turn.vertical ? across : 0, depth);
        modelView.rotate(angle < 360 ? angle : 0, turn.axisX, turn.axisY, 0);
        entries.emplace_back(angle < 180 ? turn.first : turn.second, modelView, projection);
    }
    return factory->imageModelFromDrawingList(entries, size);
}

} // namespace Orbel::Transitions
