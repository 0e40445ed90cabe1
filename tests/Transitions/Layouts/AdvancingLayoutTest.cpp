// The advancing layout: scale, shift and fades of the procession, the photo shown in front, and nothing
// mirrored for photos far from their end.
#include "LayoutTestSupport.h"
#include "TransitionTestSupport.h"

#include <gtest/gtest.h>

#include "Imaging/Models/ImageModel.h"
#include "Transitions/Layouts/AdvancingLayout.h"

using namespace LayoutTest;
using Orbel::geometry::Size;
using Orbel::Layouts::AdvancingLayoutPlugIn;
using TransitionTest::colorNear;
using TransitionTest::pixelAt;

namespace {

const Size Frame(400, 200);
const QColor Transparent(0, 0, 0, 0);

// 0 red [0, 10) leading by a 2 s transition into 1 blue [8, 18).
struct Procession : LayoutGroup {
    Procession()
    {
        add(10, Qt::red, 2);
        add(10, Qt::blue);
    }
};

} // namespace

TEST(AdvancingLayoutTest, ThePhotoShownLiesLargestInFrontAndTheNextSmallerToItsRight)
{
    const AdvancingLayoutPlugIn advancing;
    const Procession procession;
    // At 4 s: red at p = 0.8 (scale 0.62, 20 pixels left of centre: x 56 to 304, y 38 to 162); blue at
    // p = 16/30 (scale 0.513, 33 pixels right: x 131 to 336, y 49 to 151).
    const QImage image = renderLayout(advancing, procession, 4, Frame);
    EXPECT_TRUE(colorNear(pixelAt(image, 60, 100), Qt::red));
    EXPECT_TRUE(colorNear(pixelAt(image, 300, 100), Qt::red));
    EXPECT_TRUE(colorNear(pixelAt(image, 200, 158), Qt::red));
    EXPECT_TRUE(colorNear(pixelAt(image, 320, 100), Qt::blue));
    EXPECT_TRUE(colorNear(pixelAt(image, 340, 100), Transparent));
    EXPECT_TRUE(colorNear(pixelAt(image, 52, 100), Transparent));
    EXPECT_TRUE(colorNear(pixelAt(image, 200, 166), Transparent));
}

TEST(AdvancingLayoutTest, APhotoFadesOutOverItsTransitionAndOnlyThen)
{
    const AdvancingLayoutPlugIn advancing;
    const Procession procession;
    struct Case {
        float t;
        int redAlpha;
    };
    // Red spans x 9 to 284 at 9 s and blue (centred, scale 0.58) x 84 to 316: x 25 shows red alone.
    const Case cases[] = {{7.9f, 255}, {9, 128}, {9.5f, 64}};
    for (const Case& c : cases) {
        const QImage image = renderLayout(advancing, procession, c.t, Frame);
        EXPECT_NEAR(pixelAt(image, 25, 100).alpha(), c.redAlpha, 3) << c.t;
        EXPECT_NEAR(pixelAt(image, 25, 100).red(), 255, 3) << c.t;
    }
    // Blue has no transition after it: opaque to its end.
    EXPECT_TRUE(colorNear(pixelAt(renderLayout(advancing, procession, 17.5f, Frame), 200, 100), Qt::blue));
}

TEST(AdvancingLayoutTest, ScaleGrowsWithProgressAndAPhotoFarFromItsEndIsNotDrawn)
{
    struct Case {
        float p, scale;
    };
    const Case cases[] = {{0, 0.3f}, {0.5f, 0.5f}, {1, 0.7f}, {-0.75f, 0}, {-2, -0.5f}};
    for (const Case& c : cases)
        EXPECT_NEAR(AdvancingLayoutPlugIn::scaleAt(c.p), c.scale, 1e-6) << c.p;

    // A clip of 100 s at 10 s: p = -2, a negative scale. Nothing is drawn, in the frame or beyond it.
    const AdvancingLayoutPlugIn advancing;
    LayoutGroup group;
    group.add(100, Qt::red);
    const auto model =
        advancing.imageModelForTime(group.group, 10, Orbel::geometry::Rectangle::fromSize(Frame), group.session);
    EXPECT_EQ(model->extent(), Orbel::geometry::Rectangle::fromSize(Frame));
    const QImage image = renderModel(model, Frame);
    for (const int x : {20, 200, 380})
        EXPECT_TRUE(colorNear(pixelAt(image, x, 100), Transparent)) << x;
    // 40 s before its end it is drawn, small and at the right.
    EXPECT_TRUE(colorNear(pixelAt(renderLayout(advancing, group, 70, Frame), 340, 100), Qt::red));
}
