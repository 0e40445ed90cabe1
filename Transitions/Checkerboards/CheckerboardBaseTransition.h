#pragma once
// The checkerboards: the frame cut into a grid of equal tiles (12 x 9, 8 x 6 or 4 x 3 by tile size), the
// tiles starting one anti-diagonal after another from the chosen corner, each playing the tile
// transition. Thread contract: the tile tables are filled by the constructor and only read; any thread
// may call it.
#include "Transitions/Grids/GridBaseTransition.h"

#include <vector>

namespace Orbel::geometry {
struct Size;
}

namespace Orbel::Transitions {

class CheckerboardBaseTransition : public GridBaseTransition {
public:
    // The tiles of the frame in starting order for a corner (1 top left, 2 top right, 3 bottom right,
    // 4 bottom left) and a tile size (1 small, 2 medium, 3 large); none for a value outside those. Tile k
    // of n across a length L spans floor(k L / n) to floor((k + 1) L / n), the last one to L.
    std::vector<geometry::Rectangle> tiles(const geometry::Size& size, int corner, int tileSize) const;

protected:
    explicit CheckerboardBaseTransition(const wchar_t* name);
    ~CheckerboardBaseTransition() override = default;

    // Reads the corner and tile size and draws the tiles with the tile transition.
    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties3(boost::shared_ptr<Imaging::ImageModel> from,
                                                                     boost::shared_ptr<Imaging::ImageModel> to,
                                                                     float progress,
                                                                     const Foundation::Properties& properties,
                                                                     const Foundation::String& tileTransition);

private:
    struct Grid {
        int columns;
        int rows;
        // Tile numbers row x columns + column, counted from the starting corner, by anti-diagonal.
        std::vector<int> order;
    };
    static Grid makeGrid(int columns, int rows);

    const Grid m_grids[3];
};

} // namespace Orbel::Transitions
