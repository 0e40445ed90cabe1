/*
 * Builds three fixed tile grids with their starting orders and turns one grid cell into a pixel
 * rectangle. A grid carries a pointer to its shared order table, whose entry k stands for row k /
 * columns and column k % columns. Those two numbers are what the rectangle function takes.
 */
#include "Transitions/Tiles/MosaicGrid.h"

#include "OrbelFoundation/GeometryPrimitives.h"

#include <algorithm>
#include <array>

namespace Orbel::Transitions {

namespace {

std::vector<unsigned int> tileOrder(unsigned int columns, unsigned int rows)
{
    std::vector<unsigned int> order(columns * rows);
    for (unsigned int k = 0; k < order.size(); ++k)
        order[k] = k;
    // For the 4 × 3 grid the order begins 0, 4, 1, 8, 5, 2: the corner tile, then each diagonal
    // from its highest row down.
    std::stable_sort(order.begin(), order.end(), [columns](unsigned int a, unsigned int b) {
        const unsigned int rowA = a / columns, rowB = b / columns;
        const unsigned int diagonalA = rowA + a % columns, diagonalB = rowB + b % columns;
        return diagonalA != diagonalB ? diagonalA < diagonalB : rowA > rowB;
    });
    return order;
}

float rounded(float value)
{
    // Adding a half and truncating rounds correctly only from zero up, as tile edges are. The sum
    // is in double because in float a value just under 0.5 could reach 1.
    return float(static_cast<long long>(double(value) + 0.5));
}

} // namespace

MosaicGrid mosaicGrid(unsigned int tileSize)
{
    // Filled once on first use, safely from any thread.
    static const std::array<std::vector<unsigned int>, 3> orders = {tileOrder(12, 9), tileOrder(8, 6), tileOrder(4, 3)};
    switch (tileSize) {
    case 1:
        return {12, 9, &orders[0]};
    case 3:
        return {4, 3, &orders[2]};
    default:
        return {8, 6, &orders[1]};
    }
}

geometry::Rectangle mosaicTile(const geometry::Size& frame, const MosaicGrid& grid, unsigned int column,
                               unsigned int row)
{
    const float tileWidth = frame.width / float(grid.columns);
    const float tileHeight = frame.height / float(grid.rows);
    // The size comes from the rounded edges, so tiles may differ by a pixel: 100 pixels in 8
    // columns gives 12.5 each, with column 0 from 0 to 13 and column 1 from 13 to 25.
    const float x0 = rounded(float(column) * tileWidth), x1 = rounded(float(column + 1) * tileWidth);
    const float y0 = rounded(float(row) * tileHeight), y1 = rounded(float(row + 1) * tileHeight);
    return geometry::Rectangle(x0, y0, x1 - x0, y1 - y0);
}

} // namespace Orbel::Transitions
