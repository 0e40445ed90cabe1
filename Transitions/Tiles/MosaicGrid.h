#pragma once
// The grids Mosaic cuts the frame into, by tile size, and the order in which their tiles start to turn.
// The order tables are filled once, by whichever thread asks first, and only read afterwards.
#include <vector>

namespace Orbel::geometry {
struct Rectangle;
struct Size;
} // namespace Orbel::geometry

namespace Orbel::Transitions {

struct MosaicGrid {
    unsigned int columns;
    unsigned int rows;
    // Every tile index row × columns + column once, by diagonal row + column ascending and, within one
    // diagonal, by row descending.
    const std::vector<unsigned int>* order;
};

// Tile size 1 (small, 12 × 9), 2 (medium, 8 × 6) or 3 (large, 4 × 3); any other size gives the medium grid.
MosaicGrid mosaicGrid(unsigned int tileSize);

// The tile in `column` (0 at the left) and `row` (0 at the bottom) in output pixels: its edges are the
// single-precision products of the index and the tile's width or height, rounded, so neighbours share
// their edges exactly.
geometry::Rectangle mosaicTile(const geometry::Size& frame, const MosaicGrid& grid, unsigned int column,
                               unsigned int row);

} // namespace Orbel::Transitions
