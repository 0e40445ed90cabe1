// Falling Tiles: the fixed order of the tiles, how far each has fallen, and the frames it draws, also
// with a motion concurrency of 0.
#include "TransitionTestSupport.h"

#include "Transitions/Tiles/FallingTiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

using namespace TransitionTest;
using namespace Orbel;
using Foundation::Properties;
using Transitions::FallingTilesTransition;

namespace {

TEST(FallingTiles, TheOrderIsOneFixedShuffleHoldingEveryTileTwice)
{
    const FallingTilesTransition tiles;
    const auto& order = tiles.tileOrder();
    const std::vector<int> start = {27, 31, 94, 84, 33, 45, 76, 87, 79, 9, 20, 37};
    const std::vector<int> end = {80, 46, 14, 65, 51, 74};
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 12), start);
    EXPECT_EQ(std::vector<int>(order.end() - 6, order.end()), end);
    EXPECT_EQ(order[88], 0);
    EXPECT_EQ(order[135], 0);
    std::map<int, int> counts;
    for (const int tile : order)
        ++counts[tile];
    ASSERT_EQ(counts.size(), 108u);
    EXPECT_EQ(counts.begin()->first, 0);
    EXPECT_EQ(counts.rbegin()->first, 107);
    for (const auto& [tile, count] : counts)
        EXPECT_EQ(count, 2) << tile;
    EXPECT_TRUE(FallingTilesTransition().tileOrder() == order);
}

TEST(FallingTiles, TheLastPositionsFallFirst)
{
    struct Case {
        int position;
        float fall;
    };
    // Halfway with concurrency 0.25.
    for (const Case& c : {Case{0, 0}, Case{107, 0.49302f}, Case{108, 0.50698f}, Case{215, 1}})
        EXPECT_NEAR(FallingTilesTransition::fallAt(0.5f, 0.25f, c.position), c.fall, 1e-5) << c.position;
    // Concurrency 0 (or less) drops each tile at its own moment, 1 - position / 215; never a value
    // that is not a number.
    for (const float concurrency : {0.0f, -0.5f}) {
        for (const float elapsed : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            for (const int position : {0, 53, 107, 108, 161, 215}) {
                const float fall = FallingTilesTransition::fallAt(elapsed, concurrency, position);
                const float moment = 1 - position / 215.0f;
                if (std::fabs(elapsed - moment) > 1e-3f) {
                    EXPECT_EQ(fall, elapsed > moment ? 1.0f : 0.0f) << elapsed << " " << position;
                }
                EXPECT_TRUE(std::isfinite(fall));
            }
        }
    }
}

// The frame pixel in the middle of a tile.
QColor tileCentre(const QImage& frame, int tile, int dy = 0)
{
    const int x = (tile % 12) * Width / 12 + Width / 24;
    const int y = (tile / 12) * Height / 9 + Height / 18 + dy;
    return pixelAt(frame, x, y);
}

TEST(FallingTiles, WithoutConcurrencyATileIsInPlaceUntilBothItsCopiesHaveDropped)
{
    FallingTilesTransition falling;
    Properties properties = defaultProperties(falling);
    properties.setPropertyForKey(1, L"inputInOut");
    properties.setPropertyForKey(0.0f, L"inputMotionConcurrency");
    // Halfway the positions from 108 on have dropped out; a tile shows "to" only when both its copies
    // stand there.
    const QImage frame = renderTransition(falling, 0.5f, properties);
    std::map<int, int> dropped;
    for (int position = 108; position < FallingTilesTransition::Positions; ++position)
        ++dropped[falling.tileOrder()[static_cast<std::size_t>(position)]];
    int gone = 0;
    for (int tile = 0; tile < 108; ++tile) {
        const QColor pixel = tileCentre(frame, tile);
        if (dropped[tile] == 2) {
            EXPECT_EQ(pixel.blue(), 255) << tile;
            ++gone;
        } else {
            EXPECT_EQ(pixel.blue(), 0) << tile;
        }
    }
    EXPECT_GT(gone, 10);
}

TEST(FallingTiles, TilesFallBySquaredTimeInTheChosenDirection)
{
    FallingTilesTransition falling;
    Properties properties = defaultProperties(falling);
    // Concurrency 1: all tiles fall together, halfway by a quarter of the height (75).
    properties.setPropertyForKey(1.0f, L"inputMotionConcurrency");
    struct Case {
        int inOut;
        int direction;
        int shift; // how far up the falling picture has moved
        bool fromFalls;
    };
    for (const Case& c : {Case{1, 3, -75, true}, Case{1, 1, -75, true}, Case{1, 4, 75, true}, Case{2, 3, 75, false},
                          Case{2, 4, -75, false}}) {
        properties.setPropertyForKey(c.inOut, L"inputInOut");
        properties.setPropertyForKey(c.direction, L"inputVerticalDirection");
        const QImage frame = renderTransition(falling, 0.5f, properties);
        const auto fallen = [&](int x, int y) {
            return c.fromFalls ? fromColor(x, y - c.shift) : toColor(x, y - c.shift);
        };
        const auto resting = [&](int x, int y) { return c.fromFalls ? toColor(x, y) : fromColor(x, y); };
        const std::string context = std::to_string(c.inOut) + " " + std::to_string(c.direction);
        // Away from the tiles' seams: the picture moved as a whole, the other where it left.
        EXPECT_TRUE(colorNear(pixelAt(frame, 50, 150), fallen(50, 150), 0)) << context;
        const int vacated = c.shift > 0 ? 10 : 290;
        EXPECT_TRUE(colorNear(pixelAt(frame, 50, vacated), resting(50, vacated), 0)) << context;
    }
}

} // namespace
