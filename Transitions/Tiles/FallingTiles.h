#pragma once
// One picture cut into 12 x 9 tiles that fall out of the frame one after another, faster and faster,
// uncovering the other (or, run backwards, fall into place over it). The tiles leave in a fixed shuffled
// order, every tile twice, the same in every run. Thread contract: the order is filled by the
// constructor and only read; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

#include <array>

namespace Orbel::Transitions {

class FallingTilesTransition : public CataloguedTransition {
public:
    static constexpr int Columns = 12;
    static constexpr int Rows = 9;
    static constexpr int Positions = 2 * Columns * Rows;

    FallingTilesTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;

    // Tile numbers row x 12 + column (row 0 at the bottom), each twice, in the order they are drawn.
    const std::array<int, Positions>& tileOrder() const { return m_tileOrder; }

    // How far the tile at a position has fallen, 0 (in place) to 1 (a frame height), when the falling
    // picture has run the fraction of its time; each tile falls during the concurrency's share of the
    // time, the last position first. A concurrency that is not positive falls in no time: each tile
    // drops at its own moment.
    static float fallAt(float elapsed, float concurrency, int position);

private:
    std::array<int, Positions> m_tileOrder;
};

} // namespace Orbel::Transitions
