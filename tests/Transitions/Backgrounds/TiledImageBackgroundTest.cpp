// The tiled background: tile positions truncated step by step, progress on outputs too small for a
// pixel of tile, the choices, and tiles laid edge to edge from the origin.
#include "LayoutTestSupport.h"
#include "TransitionTestSupport.h"

#include <gtest/gtest.h>

#include "Imaging/Models/ImageModel.h"
#include "Transitions/Backgrounds/TiledImageBackground.h"

using namespace LayoutTest;
using Orbel::Effects::TiledImageBackground;
using Orbel::Foundation::String;
using Orbel::geometry::Size;
using TransitionTest::pixelAt;
using Positions = std::vector<unsigned int>;

TEST(TiledImageBackgroundTest, PositionsAdvanceByTheTruncatedSumAndAlwaysMakeProgress)
{
    struct Case {
        float extent, tile;
        Positions positions;
    };
    const Case cases[] = {
        // The brick tile (90 pixels) at 1080 lines is 202.5 pixels.
        {1920, 202.5f, {0, 202, 404, 606, 808, 1010, 1212, 1414, 1616, 1818}},
        {640, 90, {0, 90, 180, 270, 360, 450, 540, 630}},
        // Under 5.3 lines the brick tile is below a pixel: one pixel per step.
        {3, 3.0f * 90 / 480, {0, 1, 2}},
        {2.5f, 0.0f, {0, 1, 2}},
        {0, 90, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TiledImageBackground::tilePositions(c.extent, c.tile), c.positions) << c.extent << " " << c.tile;
}

TEST(TiledImageBackgroundTest, ChoicesNameTheirTiles)
{
    struct Case {
        unsigned int choice;
        const wchar_t* key;
    };
    const Case cases[] = {
        {1, L"tile-brick"}, {0, L"tile-brick"}, {7, L"tile-brick"}, {2, L"tile-hearts"}, {3, L"tile-victorian"}};
    for (const Case& c : cases)
        EXPECT_EQ(TiledImageBackground::tileResourceKey(c.choice), String(c.key)) << c.choice;
}

TEST(TiledImageBackgroundTest, TilesLieEdgeToEdgeFromTheOriginAndTinyOutputsFinish)
{
    const TiledImageBackground tiled;
    LayoutGroup group;
    group.group->setBackgroundParameterForKey(1, TiledImageBackground::TileImageKey);
    // At 480 lines the brick keeps its 90 pixels.
    const QImage image =
        renderModel(tiled.imageModelForTime(group.group, 0, Size(300, 480), group.session), Size(300, 480));
    for (int y = 0; y < 90; y += 13) {
        for (int x = 0; x < 90; x += 11) {
            const QColor colour = pixelAt(image, x, y);
            EXPECT_GT(colour.alpha(), 0) << x << "," << y;
            EXPECT_EQ(pixelAt(image, x + 90, y), colour) << x << "," << y;
            EXPECT_EQ(pixelAt(image, x + 180, y + 270), colour) << x << "," << y;
        }
    }
    for (const Size& size : {Size(4, 3), Size(1, 1), Size(0, 480)}) {
        const auto model = tiled.imageModelForTime(group.group, 0, size, group.session);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->extent().size, size);
    }
}
