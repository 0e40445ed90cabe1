#include "Imaging/Images/BitmapTextureTiles.h"

#include <algorithm>
#include <cmath>

namespace Orbel::Imaging {

unsigned int textureReductionFactor(double pixelScale)
{
    // A scale of 0.3 gives log2(3.33) = 1.74, truncated to 1, so the factor is 2.
    const double exponent = std::trunc(std::log2(1.0 / pixelScale));
    if (!(exponent >= 1))
        return 1;
    return 1u << int(std::min(exponent, 30.0));
}

std::vector<BitmapTextureTile> bitmapTextureTiles(int width, int height, int tileSize)
{
    std::vector<BitmapTextureTile> tiles;
    if (width <= 0 || height <= 0 || tileSize <= 0)
        return tiles;
    // Stepping by the clamped size lands exactly on the height without overflowing int. Height 10
    // with tile size 4 gives rows 4, 4, 2 and bottoms 6, 2, 0.
    for (int y = 0; y < height; y += std::min(tileSize, height - y)) {
        const int rows = std::min(tileSize, height - y);
        for (int x = 0; x < width; x += std::min(tileSize, width - x))
            tiles.push_back({x, y, std::min(tileSize, width - x), rows, height - y - rows});
    }
    return tiles;
}

} // namespace Orbel::Imaging
