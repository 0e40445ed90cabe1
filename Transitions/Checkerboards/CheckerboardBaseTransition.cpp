/*
 * Cuts the frame into tiles and hands them, in starting order, to the grid base class, which plays
 * the tile transition in them. The constructor prepares three tile orders that know nothing of
 * pixels or corners. For each picture the chosen order is mirrored to the requested corner and
 * scaled to the frame size.
 */
#include "Transitions/Checkerboards/CheckerboardBaseTransition.h"

#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"

#include <algorithm>
#include <cmath>

namespace Orbel::Transitions {

using geometry::Rectangle;

CheckerboardBaseTransition::CheckerboardBaseTransition(const wchar_t* name)
    : GridBaseTransition(name)
    , m_grids{makeGrid(12, 9), makeGrid(8, 6), makeGrid(4, 3)}
{
}

// Walks the anti-diagonals, where column + row is constant. For 4 x 3 the order is 0, then 4, 1,
// then 8, 5, 2, then 9, 6, 3, then 10, 7, and finally 11.
CheckerboardBaseTransition::Grid CheckerboardBaseTransition::makeGrid(int columns, int rows)
{
    Grid grid{columns, rows, {}};
    grid.order.reserve(static_cast<std::size_t>(columns) * rows);
    // Within an anti-diagonal the lower rows of the count come last.
    for (int diagonal = 0; diagonal <= columns + rows - 2; ++diagonal) {
        for (int row = std::min(diagonal, rows - 1); row >= 0; --row) {
            const int column = diagonal - row;
            // Later diagonals run past the right edge: in 4 x 3, diagonal 4 at row 0 would be
            // column 4. Skipping these leaves each tile listed exactly once.
            if (column < columns)
                grid.order.push_back(row * columns + column);
        }
    }
    return grid;
}

std::vector<Rectangle> CheckerboardBaseTransition::tiles(const geometry::Size& size, int corner, int tileSize) const
{
    std::vector<Rectangle> cells;
    if (corner < 1 || corner > 4 || tileSize < 1 || tileSize > 3)
        return cells;
    const bool fromLeft = corner == 1 || corner == 4;
    const bool fromBottom = corner == 3 || corner == 4;
    const Grid& grid = m_grids[tileSize - 1];
    // Tiles end at whole pixels: edges between pixels would leave a seam of half-covered pixels between
    // neighbours, and a tile moved to the origin and back would be resampled.
    const auto edge = [](int index, int count, float length) {
        // With 12 columns over 1000 pixels the first edges are 0, 83, 166 and 250, so widths
        // differ by a pixel.
        return index == count ? length : std::floor(static_cast<float>(index) * length / static_cast<float>(count));
    };
    cells.reserve(grid.order.size());
    for (const int tile : grid.order) {
        const int column = tile % grid.columns;
        const int row = tile / grid.columns;
        // The stored numbers count from the starting corner, so the far sides are mirrored: in 4 x
        // 3 from the top right, tile 0 lands at across 3, up 2.
        const int across = fromLeft ? column : grid.columns - 1 - column;
        const int up = fromBottom ? row : grid.rows - 1 - row;
        const float left = edge(across, grid.columns, size.width);
        const float bottom = edge(up, grid.rows, size.height);
        // Sizes are differences of shared edges, so neighbours meet without gap or overlap.
        cells.emplace_back(left, bottom, edge(across + 1, grid.columns, size.width) - left,
                           edge(up + 1, grid.rows, size.height) - bottom);
    }
    return cells;
}

boost::shared_ptr<Imaging::ImageModel> CheckerboardBaseTransition::imageModelWithProperties3(
    boost::shared_ptr<Imaging::ImageModel> from, boost::shared_ptr<Imaging::ImageModel> to, float progress,
    const Foundation::Properties& properties, const Foundation::String& tileTransition)
{
    const geometry::Size size = outputSizeInput(properties);
    const int corner = ORBEL_INT_INPUT(properties, L"inputCorner");
    const int tileSize = ORBEL_INT_INPUT(properties, L"inputTileSize");
    return imageModelWithProperties2(from, to, progress, properties, tileTransition, tiles(size, corner, tileSize));
}

} // namespace Orbel::Transitions
