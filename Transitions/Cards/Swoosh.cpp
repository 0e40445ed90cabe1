#include "Transitions/Cards/Swoosh.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Scenes/SceneConventions.h"

#include <cmath>
#include <list>

namespace Orbel::Transitions {

using geometry::AffineTransform;
using Graphics::Color;
using Imaging::DrawingListEntry;
using Imaging::ImageModelFactory;

namespace {

// Where the card starts, (x, y) at progress 0 being a corner of the frame, and its two turning axes.
struct CornerPath {
    float x, y;
    double firstZ, secondY;
};

} // namespace

SwooshTransition::SwooshTransition()
    : CataloguedTransition(L"Swoosh")
{
}

boost::shared_ptr<Imaging::ImageModel>
SwooshTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                           boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                           const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const auto shadowPicture =
        factory->imageModelWithShape(Graphics::BezierPath::fromRectangle(geometry::Rectangle(geometry::Point(), size)),
                                     size, Color(Color::black(), 0.75f));

    const float t = progress;
    const double s = std::sin(M_PI * t);
    const float u = 1 - t;
    const float d = float(u - s);
    const float rise = float(s - u);
    // The top corners fall steadily while the horizontal offset overshoots; the bottom ones overshoot both
    // ways. A corner outside 1 to 4 starts at the top left, as 1.
    CornerPath path{-d, u, -1, 1};
    switch (ORBEL_INT_INPUT(properties, L"inputCorner")) {
    case 2:
        path = {d, u, 1, -1};
        break;
    case 3:
        path = {d, rise, -1, -1};
        break;
    case 4:
        path = {-d, rise, 1, 1};
        break;
    default:
        break;
    }
    const double depth = std::cos(M_PI_2 * t) * -4 - 3 - Scene::DepthNudge;

    // The card grows from nothing while a quarter turn in its plane and a half turn about its vertical
    // centre line unwind; its shadow is the same card pressed onto the floor.
    const auto place = [&](AffineTransform& transform) {
        transform.translate(path.x, path.y, depth);
        transform.scale(t, t, t);
        transform.rotate(90 * u, 0, 0, path.firstZ);
        transform.rotate(180 * u, 0, path.secondY, 0);
    };
    AffineTransform card;
    place(card);
    AffineTransform shadow;
    shadow.shadow();
    place(shadow);
    AffineTransform background;
    background.scale(Scene::FillScaleAt7, Scene::FillScaleAt7, 1);
    background.translate(0, 0, -7 + Scene::DepthNudge);

    const AffineTransform projection = Scene::projection(7);
    std::list<DrawingListEntry> entries;
    entries.emplace_back(from, background, projection);
    entries.emplace_back(shadowPicture, shadow, projection);
    entries.emplace_back(to, card, projection);
    return factory->imageModelFromDrawingList(entries, size);
}

} // namespace Orbel::Transitions
