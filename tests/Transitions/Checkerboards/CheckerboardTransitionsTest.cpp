// Checkerboard Iris and Wipe: the tiles and their order from each corner, the timing of the small tiles,
// and tiles drawn in place.
#include "RecordingTransition.h"
#include "TransitionTestSupport.h"

#include "Transitions/Checkerboards/CheckerboardIris.h"
#include "Transitions/Checkerboards/CheckerboardWipe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace TransitionTest;
using namespace Orbel;
using Foundation::Properties;
using geometry::Rectangle;

namespace {

const geometry::Size Frame(Width, Height);

TEST(CheckerboardTransitions, LargeTilesRunByAntiDiagonalFromTheCorner)
{
    const Transitions::CheckerboardWipeTransition wipe;
    const std::vector<Rectangle> topLeft = wipe.tiles(Frame, 1, 3);
    ASSERT_EQ(topLeft.size(), 12u);
    const std::vector<Rectangle> firstSix = {Rectangle(0, 200, 100, 100),   Rectangle(0, 100, 100, 100),
                                             Rectangle(100, 200, 100, 100), Rectangle(0, 0, 100, 100),
                                             Rectangle(100, 100, 100, 100), Rectangle(200, 200, 100, 100)};
    for (std::size_t i = 0; i < firstSix.size(); ++i)
        EXPECT_TRUE(topLeft[i] == firstSix[i]) << i;
    EXPECT_TRUE(topLeft.back() == Rectangle(300, 0, 100, 100));

    const std::vector<Rectangle> bottomRight = wipe.tiles(Frame, 3, 3);
    ASSERT_EQ(bottomRight.size(), 12u);
    EXPECT_TRUE(bottomRight.front() == Rectangle(300, 0, 100, 100));
    EXPECT_TRUE(bottomRight[1] == Rectangle(300, 100, 100, 100));
    EXPECT_TRUE(bottomRight.back() == Rectangle(0, 200, 100, 100));

    // Top right and bottom left start at their own corners; every corner covers all twelve tiles.
    EXPECT_TRUE(wipe.tiles(Frame, 2, 3).front() == Rectangle(300, 200, 100, 100));
    EXPECT_TRUE(wipe.tiles(Frame, 4, 3).front() == Rectangle(0, 0, 100, 100));

    // Values the editors never store give no tiles.
    EXPECT_TRUE(wipe.tiles(Frame, 0, 3).empty());
    EXPECT_TRUE(wipe.tiles(Frame, 1, 4).empty());
}

TEST(CheckerboardTransitions, SmallTilesCoverTheFrameInWholePixelsAndEachPlaysForOne27Point75th)
{
    Transitions::CheckerboardIrisTransition iris;
    const std::vector<Rectangle> tiles = iris.tiles(Frame, 1, 1);
    ASSERT_EQ(tiles.size(), 108u);
    EXPECT_EQ(iris.tiles(Frame, 1, 2).size(), 48u);
    // 400 / 12 and 300 / 9 are not whole: tiles are 33 or 34 pixels, their edges whole, and together
    // they cover the frame once.
    float area = 0;
    for (const Rectangle& tile : tiles) {
        EXPECT_NEAR(tile.size.width, Width / 12.0f, 1) << tile.origin.x();
        EXPECT_NEAR(tile.size.height, Height / 9.0f, 1) << tile.origin.y();
        EXPECT_EQ(tile.origin.x(), std::floor(tile.origin.x()));
        EXPECT_EQ(tile.size.height, std::floor(tile.size.height));
        area += tile.size.width * tile.size.height;
    }
    EXPECT_EQ(area, float(Width * Height));
    EXPECT_TRUE(tiles[1] == Rectangle(0, 233, 33, 33));
    EXPECT_TRUE(tiles.back() == Rectangle(366, 0, 34, 33));

    // The tiles run the registered iris: the first has ended after 1 / 27.75 of the transition, when
    // the second, a quarter of a tile's time behind, still has a quarter to go.
    RecordingTransition recording(L"com.orbelworks.core.Iris2DTransition");
    Properties properties = defaultProperties(iris);
    properties.setPropertyForKey(1, L"inputTileSize");
    iris.imageModelWithProperties(fromPicture(), toPicture(), 1 / 27.75f, properties);
    ASSERT_EQ(recording.calls().size(), 108u);
    EXPECT_NEAR(recording.progresses()[0], 1, 1e-5);
    EXPECT_NEAR(recording.progresses()[1], 0.75f, 1e-5);
    EXPECT_NEAR(recording.progresses()[4], 0, 1e-5);
    recording.clear();
    // The last tile starts 1 / 27.75 before the end.
    iris.imageModelWithProperties(fromPicture(), toPicture(), 1 - 1 / 27.75f, properties);
    EXPECT_NEAR(recording.progresses()[107], 0, 1e-5);
    EXPECT_NEAR(recording.progresses()[106], 0.25f, 1e-5);
}

TEST(CheckerboardTransitions, EachTileWipesInItsPlace)
{
    const RegisteredCellTransitions cells;
    Transitions::CheckerboardWipeTransition wipe;
    Properties properties = defaultProperties(wipe);
    properties.setPropertyForKey(3, L"inputTileSize");
    properties.setPropertyForKey(1.0f, L"inputMotionConcurrency");
    // One tile after another: the first (top left) has ended and the second (below it) is half wiped
    // from the left.
    const QImage frame = renderTransition(wipe, 1.5f / 12, properties);
    EXPECT_TRUE(colorNear(pixelAt(frame, 50, 250), toColor(50, 250), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 25, 150), toColor(25, 150), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 75, 150), fromColor(75, 150), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 150, 250), fromColor(150, 250), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 350, 50), fromColor(350, 50), 0));
}

} // namespace
