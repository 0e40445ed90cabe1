// The medallion: the sweep of the highlight over 5 seconds, the translucent plate and the opaque rim.
#include "LayoutTestSupport.h"
#include "TransitionTestSupport.h"

#include <gtest/gtest.h>

#include "OrbelFoundation/Color.h"
#include "Transitions/Backgrounds/MedallionTextBackground.h"

using namespace LayoutTest;
using Orbel::Effects::MedallionTextBackground;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using TransitionTest::colorNear;
using TransitionTest::pixelAt;

TEST(MedallionTextBackgroundTest, TheHighlightSweepsTheDiagonalEveryFiveSeconds)
{
    struct Case {
        float time, peak;
    };
    const Case cases[] = {{0, 0.125f}, {2.5f, 0.5f}, {5, 0.125f}, {10, 0.125f}, {4.999f, 0.87485f}, {-2.5f, 0.5f}};
    for (const Case& c : cases) {
        const auto stops = MedallionTextBackground::gradientStops(c.time);
        ASSERT_EQ(stops.size(), 5u);
        SCOPED_TRACE(c.time);
        EXPECT_EQ(stops[0].first, 0.0f);
        EXPECT_NEAR(stops[1].first, c.peak - 0.125f, 1e-4);
        EXPECT_NEAR(stops[2].first, c.peak, 1e-4);
        EXPECT_NEAR(stops[3].first, c.peak + 0.125f, 1e-4);
        EXPECT_EQ(stops[4].first, 1.0f);
        EXPECT_NEAR(stops[2].second.greenComponent(), 0.95f, 0.005f);
        EXPECT_NEAR(stops[1].second.greenComponent(), 0.57f, 0.005f);
    }
}

TEST(MedallionTextBackgroundTest, TheTranslucentPlateHasAnOpaqueRimAndRoundCorners)
{
    const MedallionTextBackground medallion;
    const Size size(240, 100);
    const QImage image = renderModel(medallion.backgroundImageModel(0, Rectangle(20, 20, 200, 60), size), size);
    // The plate: amber at 0.8 where the highlight is not (its lower-left end at 0).
    EXPECT_TRUE(colorNear(pixelAt(image, 200, 70), QColor(204, 145, 71, 204), 4));
    // The rim, 3 pixels wide, opaque dark brown.
    EXPECT_TRUE(colorNear(pixelAt(image, 21, 50), QColor(61, 31, 8, 255), 4));
    EXPECT_TRUE(colorNear(pixelAt(image, 120, 78), QColor(61, 31, 8, 255), 4));
    // Outside the plate and in its cut corner.
    EXPECT_EQ(pixelAt(image, 10, 50).alpha(), 0);
    EXPECT_EQ(pixelAt(image, 21, 21).alpha(), 0);
}
