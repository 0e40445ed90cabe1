#include "Transitions/Doors/SwingDoor.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Scenes/FloorReflection.h"
#include "Transitions/Scenes/SceneConventions.h"

#include <list>

namespace Orbel::Transitions {

using geometry::AffineTransform;
using geometry::Rectangle;
using Graphics::Color;
using Imaging::DrawingListEntry;
using Imaging::ImageModelFactory;

namespace {

// A door half at depth 4 coming half a unit forward, turned `angle` about the frame edge that (a, b)
// moves onto the axis.
AffineTransform doorHalf(float a, float b, float depth, float angle, float axisX, float axisY)
{
    AffineTransform transform;
    transform.scale(Scene::FillScaleAt4, Scene::FillScaleAt4, 1);
    transform.translate(-a, -b, depth);
    transform.rotate(angle, axisX, axisY, 0);
    transform.translate(a, b, 0);
    return transform;
}

} // namespace

SwingDoorTransition::SwingDoorTransition()
    : CataloguedTransition(L"SwingDoor")
{
}

boost::shared_ptr<Imaging::ImageModel>
SwingDoorTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                              boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                              const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);

    // "in out" 1 opens the door on the first picture; any other value runs it backwards with the pictures
    // exchanged.
    const bool opening = ORBEL_INT_INPUT(properties, L"inputInOut") == 1;
    const float t = opening ? progress : 1 - progress;
    const auto& door = opening ? from : to;
    const auto& behind = opening ? to : from;

    // "two sides" 1 splits the door into bottom and top halves hinged at the bottom and top edges; any
    // other value into left and right halves, as 2.
    const bool topAndBottom = ORBEL_INT_INPUT(properties, L"inputTwoSides") == 1;
    const float halfWidth = size.width / 2, halfHeight = size.height / 2;
    const Rectangle first =
        topAndBottom ? Rectangle(0, 0, size.width, halfHeight) : Rectangle(0, 0, halfWidth, size.height);
    const Rectangle second = topAndBottom ? Rectangle(0, halfHeight, size.width, halfHeight)
                                          : Rectangle(halfWidth, 0, halfWidth, size.height);
    // (a, b) moves the first half's hinge edge, the bottom or left one, onto the axis; (-a, -b) the second's.
    const float a = topAndBottom ? 0 : 1, b = topAndBottom ? 1 : 0;
    const float axisX = topAndBottom ? -1 : 0, axisY = topAndBottom ? 0 : 1;

    // The halves darken as they open.
    const float k = 1 - t;
    const auto firstHalf = factory->imageModelColorMultipliedBy(factory->imageModelCroppedBy(door, first), k, k, k, 1);
    const auto secondHalf =
        factory->imageModelColorMultipliedBy(factory->imageModelCroppedBy(door, second), k, k, k, 1);
    const auto reflection = Scene::floorReflection(behind, size, Color::black(), Color::transparentWhite());

    const float depth = 0.5f * t - float(4 + Scene::DepthNudge);
    // The picture behind grows from three fifths of the frame at depth 5 to the whole frame.
    const double grow = 1 + 0.6666666865348816f * t;
    const double behindDepth = -5 + Scene::DepthNudge;
    AffineTransform behindTransform;
    behindTransform.scale(grow, grow, 1);
    behindTransform.translate(0, 0, behindDepth);
    AffineTransform reflectionTransform;
    reflectionTransform.scale(grow, -grow, 1);
    reflectionTransform.translate(0, 2, behindDepth);

    const AffineTransform projection = Scene::projection(5);
    std::list<DrawingListEntry> entries;
    entries.emplace_back(behind, behindTransform, projection);
    entries.emplace_back(reflection, reflectionTransform, projection);
    entries.emplace_back(firstHalf, doorHalf(a, b, depth, 180 * t, axisX, axisY), projection);
    entries.emplace_back(secondHalf, doorHalf(-a, -b, depth, -180 * t, axisX, axisY), projection);
    return factory->imageModelFromDrawingList(entries, size);
}

} // namespace Orbel::Transitions
