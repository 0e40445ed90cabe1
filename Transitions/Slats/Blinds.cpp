#include "Transitions/Slats/Blinds.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Scenes/SceneConventions.h"
#include "Transitions/Slats/SlatCount.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <vector>

namespace Orbel::Transitions {

using geometry::AffineTransform;
using Imaging::DrawingListEntry;
using Imaging::ImageModelFactory;

BlindsTransition::BlindsTransition()
    : CataloguedTransition(L"Blinds")
{
}

boost::shared_ptr<Imaging::ImageModel>
BlindsTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                           boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                           const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const AffineTransform projection = Scene::projection(6);
    const unsigned int side = ORBEL_UNSIGNED_INPUT(properties, L"inputSideDirection");
    const unsigned int tileSize = ORBEL_UNSIGNED_INPUT(properties, L"inputTileSize");
    const float concurrency = ORBEL_REAL_INPUT(properties, L"inputMotionConcurrency");

    // Directions 2 and 3 run the path of 1 and 4 backwards with the pictures exchanged, so their wave
    // starts at the right (top) edge. Another direction draws as the default, 1.
    const bool reversed = side == 2 || side == 3;
    const bool acrossWidth = side != 3 && side != 4;
    const float t = reversed ? 1 - progress : progress;
    const auto& first = reversed ? to : from;
    const auto& second = reversed ? from : to;
    const double axisX = acrossWidth ? 0 : -1;
    const double axisY = acrossWidth ? 1 : 0;

    const unsigned int n = slatCount(tileSize, acrossWidth);
    const std::vector<geometry::Rectangle> strips = Scene::roundedStrips(size, n, acrossWidth);
    const float half = 1.0f / float(n); // half a slat's width in scene units
    const float overlap = (1 - half) * concurrency + half;
    // The prism's inner radius: half a slat's width times tan 30 degrees.
    const float radius = static_cast<float>(half * 0.5773502691896256);

    std::list<DrawingListEntry> entries;
    for (unsigned int i = 0; i < n; ++i) {
        // Slat 0 starts first; each later one lags behind it.
        const float lagged = float(i) * ((1 - overlap) / overlap) / float(n - 1);
        const float own = std::min(std::max(t * (1 / overlap) - lagged, 0.0f), 1.0f);
        const float shift = float(int(n) - 1 - 2 * int(i)) * half;
        const double ox = acrossWidth ? shift : 0;
        const double oy = acrossWidth ? 0 : shift;
        // Pushed back while it turns, so that its leading edge comes no nearer than the resting faces.
        const float rise = static_cast<float>(std::sin(M_PI * own) * radius);
        const float depth = -4 - (rise + radius);
        const float turn = 120 * own;

        AffineTransform axis;
        axis.scale(Scene::FillScaleAt4, Scene::FillScaleAt4, 1);
        axis.translate(-ox, -oy, depth);
        AffineTransform firstFace = axis;
        firstFace.rotate(turn, axisX, axisY, 0);
        firstFace.translate(ox, oy, radius + float(Scene::DepthNudge));
        AffineTransform secondFace = axis;
        secondFace.rotate(turn - 120, axisX, axisY, 0);
        secondFace.translate(ox, oy, radius);

        entries.emplace_back(factory->imageModelCroppedBy(first, strips[i]), firstFace, projection);
        entries.emplace_back(factory->imageModelCroppedBy(second, strips[i]), secondFace, projection);
    }
    return factory->imageModelFromDrawingList(entries, size);
}

} // namespace Orbel::Transitions
