// The scrolling layout: the strip's offset while photos play and during transitions, and no flash of the
// first photo at a cut.
#include "LayoutTestSupport.h"
#include "TransitionTestSupport.h"

#include <gtest/gtest.h>

#include "MotionFramework/PlugIns/AspectRatioSpecifier.h"
#include "Transitions/Layouts/ScrollingLayout.h"

using namespace LayoutTest;
using Orbel::geometry::Size;
using Orbel::Layouts::ScrollingLayoutPlugIn;
using TransitionTest::colorNear;
using TransitionTest::pixelAt;

namespace {

const Size ScrollingFrame(400, 200);

// 0 red [0, 5), cut, 1 green [5, 10) leading by a 1 s transition into 2 blue [9, 14).
struct Strip : LayoutGroup {
    Strip()
    {
        add(5, Qt::red);
        add(5, Qt::green, 1);
        add(5, Qt::blue);
    }
};

} // namespace

TEST(ScrollingLayoutTest, TheStripMovesOneFrameHeightPerPhotoOverEachTransition)
{
    const Strip strip;
    struct Case {
        float t, offset;
    };
    const Case cases[] = {
        {0, 0},
        {2.5f, 0},
        // The cut: a frame time at 30 frames per second lands on it exactly.
        {150 / 30.0f, 200},
        {8.9f, 200},
        {9, 200},
        {9.5f, 300},
        {9.75f, 350},
        {10, 400},
        {13.9f, 400},
        // After the last photo the strip is back at its start.
        {14, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ScrollingLayoutPlugIn::stripOffset(*strip.group, c.t, 200), c.offset, 1e-2) << c.t;
}

TEST(ScrollingLayoutTest, ThePhotoOfTheTimeFillsTheFrameAndTransitionsShowTwoHalves)
{
    const ScrollingLayoutPlugIn scrolling;
    const Strip strip;
    struct Case {
        float t;
        QColor top, bottom;
    };
    const Case cases[] = {
        {2.5f, Qt::red, Qt::red},
        // No photo 0 at the cut.
        {150 / 30.0f, Qt::green, Qt::green},
        {7, Qt::green, Qt::green},
        // Half way through the transition the outgoing photo has moved up into the upper half.
        {9.5f, Qt::green, Qt::blue},
        {12, Qt::blue, Qt::blue},
    };
    for (const Case& c : cases) {
        const QImage image = renderLayout(scrolling, strip, c.t, ScrollingFrame);
        SCOPED_TRACE(c.t);
        EXPECT_TRUE(colorNear(pixelAt(image, 200, 150), c.top));
        EXPECT_TRUE(colorNear(pixelAt(image, 200, 50), c.bottom));
        EXPECT_TRUE(colorNear(pixelAt(image, 5, 195), c.top));
        EXPECT_TRUE(colorNear(pixelAt(image, 395, 5), c.bottom));
    }
}

TEST(ScrollingLayoutTest, EveryPhotoTakesTheFrameShape)
{
    const ScrollingLayoutPlugIn scrolling;
    std::vector<Orbel::MotionFramework::AspectRatioSpecifier> specifiers{{0, 1.0f, 0.75f}, {1, 1.0f, 1.5f}};
    scrolling.calculateAspectRatios(nullptr, 16.0f / 9.0f, specifiers);
    for (const auto& specifier : specifiers) {
        EXPECT_EQ(specifier.aspectRatioBehavior, 2);
        EXPECT_FLOAT_EQ(specifier.aspectRatio, 16.0f / 9.0f);
    }
}
