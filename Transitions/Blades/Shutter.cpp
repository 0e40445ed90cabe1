#include "Transitions/Blades/Shutter.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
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

ShutterTransition::ShutterTransition()
    : CataloguedTransition(L"Shutter")
{
}

boost::shared_ptr<Imaging::ImageModel>
ShutterTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                            boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                            const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const AffineTransform projection = Scene::projection(6);
    const float t = progress;

    // A blade covers the frame's square from y = -1 to 0.2, dark gray at its bottom edge to black at its top.
    const float bladeHeight = 0.6f * size.height;
    const auto blade = factory->flattenedImageModelFromImageModel(factory->imageModelWithLinearGradient(
        geometry::Point(size.width / 2, 0), geometry::Point(size.width / 2, bladeHeight),
        geometry::Size(size.width, bladeHeight), Color::darkGray(), Color::black()));

    std::list<DrawingListEntry> entries;
    for (int j = 0; j < 9; ++j) {
        // Nine pivots on a circle of radius 1.73 about the centre; each blade swings 70 degrees about its
        // pivot, closing the iris halfway. The tilt of a degree about the vertical axis lays the
        // overlapping blades over each other in one order.
        const double alpha = double(float(40 * j)) * 0.017453292519943295;
        const float px = float(std::cos(alpha) * double(1.73f));
        const float py = float(std::sin(alpha) * double(1.73f));
        const double turn = std::sin(M_PI * t) * -70 + double(float(40 * j - 110));
        AffineTransform transform;
        transform.scale(1, Scene::FillScaleAt4, 1);
        transform.translate(px, py, -4 - Scene::DepthNudge);
        transform.rotate(turn, 0, 0, 1);
        transform.rotate(1, 0, 1, 0);
        transform.translate(1, 1, 0);
        entries.emplace_back(blade, transform, projection);
    }
    // The picture behind changes while the iris is closed.
    AffineTransform background;
    background.scale(Scene::FillScaleAt5, Scene::FillScaleAt5, 1);
    background.translate(0, 0, -5 - Scene::DepthNudge);
    entries.emplace_back(t < 0.5f ? from : to, background, projection);
    return factory->imageModelFromDrawingList(entries, size);
}

} // namespace Orbel::Transitions
