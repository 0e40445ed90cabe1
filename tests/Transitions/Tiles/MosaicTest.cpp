// Mosaic's grids, the order its tiles start in, and each tile's turn as the wave passes.
#include "SceneTransitions.h"
#include "TransitionTestSupport.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "Transitions/Tiles/MosaicGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace TransitionTest;
using Orbel::Imaging::DrawingListEntry;
using Orbel::Transitions::MosaicGrid;
using Orbel::Transitions::mosaicGrid;
using Orbel::Transitions::mosaicTile;

namespace {

TEST(MosaicGrid, EachTileSizeOrdersItsTilesAlongTheDiagonals)
{
    const struct {
        unsigned int tileSize, columns, rows;
        std::vector<unsigned int> begins, ends;
    } cases[] = {
        {1, 12, 9, {0, 12, 1, 24, 13, 2}, {95, 107}},
        {2, 8, 6, {0, 8, 1, 16, 9, 2, 24, 17, 10, 3}, {39, 47}},
        {3, 4, 3, {0, 4, 1, 8, 5, 2, 9, 6, 3, 10, 7, 11}, {7, 11}},
    };
    for (const auto& c : cases) {
        const MosaicGrid grid = mosaicGrid(c.tileSize);
        EXPECT_EQ(grid.columns, c.columns);
        EXPECT_EQ(grid.rows, c.rows);
        const std::vector<unsigned int>& order = *grid.order;
        ASSERT_EQ(order.size(), c.columns * c.rows);
        EXPECT_TRUE(std::equal(c.begins.begin(), c.begins.end(), order.begin())) << c.tileSize;
        EXPECT_TRUE(std::equal(c.ends.begin(), c.ends.end(), order.end() - c.ends.size())) << c.tileSize;
        // Every tile once.
        std::vector<unsigned int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (unsigned int k = 0; k < sorted.size(); ++k)
            EXPECT_EQ(sorted[k], k);
    }
}

TEST(MosaicGrid, TilesAreRoundedToWholePixelsAndShareTheirEdges)
{
    // 480 / 9 = 53.333332: the rows start on the rounded multiples and the last ends at the frame's top.
    const Orbel::geometry::Size frame(720, 480);
    const MosaicGrid grid = mosaicGrid(1);
    const float starts[] = {0, 53, 107, 160, 213, 267, 320, 373, 427};
    for (unsigned int row = 0; row < 9; ++row) {
        const Orbel::geometry::Rectangle tile = mosaicTile(frame, grid, 11, row);
        EXPECT_EQ(tile.origin.y(), starts[row]) << row;
        EXPECT_EQ(tile.origin.y() + tile.size.height, row == 8 ? 480.0f : starts[row + 1]) << row;
        EXPECT_EQ(tile.origin.x() + tile.size.width, 720.0f);
    }
}

TEST(Mosaic, TilesTurnInAWaveFromTheCornerTheirShareOfTheProgress)
{
    const auto transition = sceneTransition(L"Mosaic").make();
    // The turn of chosen entries, in drawing order; 400 × 300 in the default 8 × 6 grid gives 50-pixel tiles.
    struct Turn {
        std::size_t entry;
        float x, y; // the tile's origin in pixels, y up
        double degrees;
    };
    const float c = 0.265625f; // the defaults' share of the progress per tile
    const struct {
        int corner;
        float concurrency;
        float progress;
        std::vector<Turn> turns;
    } cases[] = {
        // The top-left tile first, each next one 1/64 later, the bottom-right one last at 0.734375.
        {1,
         0.25f,
         0.1f,
         {{0, 0, 250, 180 * 0.1 / c},
          {1, 0, 200, 180 * (0.1 - 1 / 64.0) / c},
          {2, 50, 250, 180 * (0.1 - 2 / 64.0) / c},
          {47, 350, 0, 0}}},
        {1, 0.25f, 0.75f, {{0, 0, 250, 0}, {47, 350, 0, 180 * (0.75 - 0.734375) / c}}},
        {3, 0.25f, 0.1f, {{0, 350, 0, 180 * 0.1 / c}, {47, 0, 250, 0}}},
        {2, 0.25f, 0.1f, {{0, 350, 250, 180 * 0.1 / c}}},
        {4, 0.25f, 0.1f, {{0, 0, 0, 180 * 0.1 / c}}},
        // Concurrency 1: all together; past their edge-on pose they show the second picture, turned on.
        {1, 1, 0.3f, {{0, 0, 250, 54}, {20, -1, -1, 54}, {47, 350, 0, 54}}},
        {1, 1, 0.7f, {{0, 0, 250, 306}, {20, -1, -1, 306}, {47, 350, 0, 306}}},
        // Concurrency 0: strictly one after another, tile 10 alone turning during 10/48 to 11/48.
        {1, 0, 10.25f / 48, {{9, -1, -1, 0}, {10, -1, -1, 45}, {11, -1, -1, 0}}},
    };
    for (const auto& k : cases) {
        auto properties = defaultProperties(*transition);
        properties.setPropertyForKey(k.corner, L"inputCorner");
        properties.setPropertyForKey(k.concurrency, L"inputMotionConcurrency");
        const auto& entries =
            drawingListOf(transition->imageModelWithProperties(fromPicture(), toPicture(), k.progress, properties));
        ASSERT_EQ(entries.size(), 48u);
        for (const Turn& turn : k.turns) {
            const DrawingListEntry& entry = entryAt(entries, turn.entry);
            if (turn.x >= 0) {
                EXPECT_EQ(entry.m_image_model->extent().origin.x(), turn.x);
                EXPECT_EQ(entry.m_image_model->extent().origin.y(), turn.y);
            }
            EXPECT_NEAR(angleBetween(turnAboutY(entry), turn.degrees), 0, 1e-2)
                << "corner " << k.corner << " at " << k.progress << ", entry " << turn.entry;
        }
    }
}

TEST(Mosaic, EachSideDirectionTurnsAboutItsOwnAxisAndEveryTileIsDrawnOnce)
{
    const auto transition = sceneTransition(L"Mosaic").make();
    const struct {
        int side;
        unsigned int tileSize;
        std::size_t count;
        double aboutY, aboutX; // the first tile's turn about +y and about +x
    } cases[] = {
        {1, 1, 108, 36, 0},
        {2, 2, 48, -36, 0},
        {3, 3, 12, 0, 36},
        {4, 2, 48, 0, -36},
    };
    for (const auto& c : cases) {
        auto properties = defaultProperties(*transition);
        properties.setPropertyForKey(c.side, L"inputSideDirection");
        properties.setPropertyForKey(c.tileSize, L"inputTileSize");
        properties.setPropertyForKey(1.0f, L"inputMotionConcurrency");
        const auto& entries =
            drawingListOf(transition->imageModelWithProperties(fromPicture(), toPicture(), 0.2f, properties));
        ASSERT_EQ(entries.size(), c.count);
        const DrawingListEntry& first = entryAt(entries, 0);
        EXPECT_NEAR(angleBetween(turnAboutY(first), c.aboutY), 0, 1e-2) << c.side;
        EXPECT_NEAR(angleBetween(turnAboutX(first), c.aboutX), 0, 1e-2) << c.side;
        // Pushed back by half a tile's width (height) times the sine of the turn.
        const double columns = c.tileSize == 1 ? 12 : c.tileSize == 2 ? 8 : 4;
        const double rows = columns * 3 / 4;
        const double half = c.side <= 2 ? 1 / columns : 1 / rows;
        // The top-left tile's centre, in the frame's square.
        const Vector3 centre = eyePoint(first, -(columns - 1) / columns, (rows - 1) / rows);
        EXPECT_NEAR(centre.z, -3 - 1.0 / 8192 - std::sin(M_PI * 0.2) * half, 1e-4) << c.side;
    }
}

} // namespace
