#include "Transitions/Slats/CrossBar.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Scenes/SceneConventions.h"
#include "Transitions/Slats/SlatCount.h"

#include <cmath>
#include <list>
#include <vector>

namespace Orbel::Transitions {

using geometry::AffineTransform;
using geometry::Rectangle;
using Imaging::DrawingListEntry;
using Imaging::ImageModelFactory;

CrossBarTransition::CrossBarTransition()
    : CataloguedTransition(L"CrossBar")
{
}

boost::shared_ptr<Imaging::ImageModel>
CrossBarTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                             boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                             const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const AffineTransform projection = Scene::projection(8);
    const unsigned int orientation = ORBEL_UNSIGNED_INPUT(properties, L"inputOrientation");
    const unsigned int tileSize = ORBEL_UNSIGNED_INPUT(properties, L"inputTileSize");

    // Orientation 2 cuts vertical bars that spin about the horizontal centre line; every other value
    // horizontal bars spinning about the vertical one.
    const bool verticalBars = orientation == 2;
    const unsigned int n = slatCount(tileSize, !verticalBars);
    const double axisX = verticalBars ? -1 : 0;
    const double axisY = verticalBars ? 0 : 1;

    // The second picture shows from the middle on, turned a further half revolution so it is not mirrored.
    const bool second = progress >= 0.5f;
    const auto& picture = second ? to : from;
    const float base = second ? 180 : 0;
    // The nearer end of a turning bar comes forward by the sine of its angle.
    const double depth = -3 - std::sin(M_PI * progress) - Scene::DepthNudge;

    // Bars cut on whole pixels, bar 0 at the left or bottom edge, so neighbours share no pixel row.
    const std::vector<Rectangle> bars = Scene::roundedStrips(size, n, verticalBars);
    std::list<DrawingListEntry> entries;
    for (unsigned int i = 0; i < n; ++i) {
        const Rectangle& bar = bars[i];
        const float turn = (i % 2 == 0 ? 180 * progress : -180 * progress) + base;
        AffineTransform modelView;
        modelView.translate(0, 0, depth);
        modelView.rotate(turn, axisX, axisY, 0);
        entries.emplace_back(factory->imageModelCroppedBy(picture, bar), modelView, projection);
    }
    return factory->imageModelFromDrawingList(entries, size);
}

} // namespace Orbel::Transitions
