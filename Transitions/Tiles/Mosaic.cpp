#include "Transitions/Tiles/Mosaic.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Scenes/SceneConventions.h"
#include "Transitions/Tiles/MosaicGrid.h"

#include <algorithm>
#include <cmath>
#include <list>

namespace Orbel::Transitions {

using geometry::AffineTransform;
using Imaging::DrawingListEntry;
using Imaging::ImageModelFactory;

MosaicTransition::MosaicTransition()
    : CataloguedTransition(L"Mosaic")
{
}

boost::shared_ptr<Imaging::ImageModel>
MosaicTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                           boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                           const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const AffineTransform projection = Scene::projection(5);

    // The corner lays the tile order onto the grid: 1 top left, 2 top right, 3 bottom right, 4 bottom left.
    const int corner = ORBEL_INT_INPUT(properties, L"inputCorner");
    const bool fromLeft = corner == 1 || corner == 4;
    const bool fromBottom = corner == 3 || corner == 4;

    // The turning axis: 1 (0, 1, 0), 2 (0, -1, 0), 3 (1, 0, 0), 4 (-1, 0, 0); another value draws as 1.
    const unsigned int side = ORBEL_UNSIGNED_INPUT(properties, L"inputSideDirection");
    const bool aboutX = side == 3 || side == 4;
    const double axisX = side == 3 ? 1 : side == 4 ? -1 : 0;
    const double axisY = side == 2 ? -1 : aboutX ? 0 : 1;

    const MosaicGrid grid = mosaicGrid(ORBEL_UNSIGNED_INPUT(properties, L"inputTileSize"));
    const float concurrency = ORBEL_REAL_INPUT(properties, L"inputMotionConcurrency");

    // Each tile turns for a share C of the progress; tile i starts at i (1 - C) / (N - 1).
    const unsigned int n = grid.columns * grid.rows;
    const float duration = (1 - 1 / float(n)) * concurrency + 1 / float(n);
    const float rate = (1 / duration) * progress;
    const float step = (1 - duration) / duration;
    const float halfTile = 1 / float(aboutX ? grid.rows : grid.columns);

    std::list<DrawingListEntry> entries;
    for (unsigned int i = 0; i < n; ++i) {
        const float own = std::min(1.0f, std::max(0.0f, rate - (float(i) * step) / float(n - 1)));
        const unsigned int k = (*grid.order)[i];
        const unsigned int q = k / grid.columns, m = k % grid.columns;
        const unsigned int column = fromLeft ? m : grid.columns - 1 - m;
        const unsigned int row = fromBottom ? q : grid.rows - 1 - q;
        // The tile's centre lies at (-ox, -oy) in the frame square.
        const float ox = float(int(grid.columns) - 1 - 2 * int(column)) / float(grid.columns);
        const float oy = float(int(grid.rows) - 1 - 2 * int(row)) / float(grid.rows);

        // The tile shows its back once it stands edge-on as the eye sees its centre.
        float view = 0;
        switch (side) {
        case 2:
            view = float(std::atan2(-ox, 3.0));
            break;
        case 3:
            view = float(std::atan2(-oy, 3.0));
            break;
        case 4:
            view = float(-std::atan2(-oy, 3.0));
            break;
        default:
            view = float(-std::atan2(-ox, 3.0));
            break;
        }
        const bool back = !(double(view) / 3.141592653589793 + 0.5 > double(own));
        const float angle = back ? 180 * own + 180 : 180 * own;
        // Pushed back by its half width times the sine of its turn, so its near edge stays behind the
        // near plane.
        const float lift = float(std::sin(M_PI * double(own)) * double(halfTile));
        const float depth = float(-3 - Scene::DepthNudge) - lift;

        AffineTransform modelView;
        modelView.translate(-ox, -oy, depth);
        modelView.rotate(angle, axisX, axisY, 0);
        modelView.translate(ox, oy, 0);
        entries.emplace_back(factory->imageModelCroppedBy(back ? to : from, mosaicTile(size, grid, column, row)),
                             modelView, projection);
    }
    return factory->imageModelFromDrawingList(entries, size);
}

} // namespace Orbel::Transitions
