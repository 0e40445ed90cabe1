#pragma once
// How a bitmap is cut for drawing as OpenGL textures: reduced by a power of two that matches its scale on
// screen, in tiles no larger than the textures may be. Values only; any thread.
#include <vector>

namespace Orbel::Imaging {

// One tile of a top-row-first bitmap of height h: columns [x, x + columns) of rows [y, y + rows), whose
// lowest row lies `bottom` rows above the bitmap's bottom edge (y-up).
struct BitmapTextureTile {
    int x;
    int y;
    int columns;
    int rows;
    int bottom;
};

// The largest power of two not above 1 / pixelScale, at least 1 (and at most 2^30); `pixelScale` is the
// length of one bitmap pixel on screen and must be finite and positive.
unsigned int textureReductionFactor(double pixelScale);

// The tiles of a width x height bitmap, rows of tiles from the top row down, each row left to right;
// none when either side or the tile size is not positive.
std::vector<BitmapTextureTile> bitmapTextureTiles(int width, int height, int tileSize);

} // namespace Orbel::Imaging
