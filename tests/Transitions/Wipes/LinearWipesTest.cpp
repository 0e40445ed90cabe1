// Wipe, Gradient Wipe and Barn Door on 400 x 300 frames between their ends.
#include "TransitionTestSupport.h"

#include "Transitions/Wipes/BarnDoor.h"
#include "Transitions/Wipes/GradientWipe.h"
#include "Transitions/Wipes/Wipe.h"

#include <gtest/gtest.h>

using namespace TransitionTest;
using namespace Orbel::Transitions;
using Orbel::Foundation::Properties;

namespace {

TEST(Wipe, TopToBottomAtAQuarterShowsToInTheTopQuarter)
{
    WipeTransition wipe;
    Properties properties = defaultProperties(wipe);
    properties.setPropertyForKey(3, L"inputSideDirection");
    const QImage frame = renderTransition(wipe, 0.25f, properties);
    for (const int x : {0, 200, 399}) {
        EXPECT_TRUE(colorNear(pixelAt(frame, x, 299), toColor(x, 299), 0)) << x;
        EXPECT_TRUE(colorNear(pixelAt(frame, x, 225), toColor(x, 225), 0)) << x;
        EXPECT_TRUE(colorNear(pixelAt(frame, x, 224), fromColor(x, 224), 0)) << x;
        EXPECT_TRUE(colorNear(pixelAt(frame, x, 0), fromColor(x, 0), 0)) << x;
    }
    // Any other direction keeps nothing of either picture.
    properties.setPropertyForKey(7, L"inputSideDirection");
    EXPECT_EQ(pixelAt(renderTransition(wipe, 0.25f, properties), 200, 150).alpha(), 0);
}

TEST(GradientWipe, TheBandRampsFromToIntoFromAcrossTheOverlap)
{
    GradientWipeTransition wipe;
    const Properties properties = defaultProperties(wipe); // left to right, overlap 0.1
    const QImage frame = renderTransition(wipe, 0.5f, properties);
    EXPECT_TRUE(colorNear(pixelAt(frame, 170, 150), toColor(170, 150), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 179, 150), toColor(179, 150), 7));
    EXPECT_TRUE(colorNear(pixelAt(frame, 221, 150), fromColor(221, 150), 7));
    EXPECT_TRUE(colorNear(pixelAt(frame, 230, 150), fromColor(230, 150), 0));
    // Halfway along the ramp the pictures mix half and half; a quarter along, "to" still leads.
    EXPECT_TRUE(colorNear(pixelAt(frame, 200, 150), QColor(100, 75, 124), 5));
    EXPECT_NEAR(pixelAt(frame, 190, 150).blue(), 188, 6);

    // Overlap 0 is a ramp 0.4 pixels wide, not a missing band.
    Properties hard = properties;
    hard.setPropertyForKey(0.0f, L"inputOverlap");
    const QImage edge = renderTransition(wipe, 0.5f, hard);
    EXPECT_TRUE(colorNear(pixelAt(edge, 197, 150), toColor(197, 150), 0));
    EXPECT_TRUE(colorNear(pixelAt(edge, 202, 150), fromColor(202, 150), 0));
}

TEST(BarnDoor, InToOutOpensTheDoorsOfFromOverTo)
{
    BarnDoorTransition door;
    Properties properties = defaultProperties(door);
    properties.setPropertyForKey(1, L"inputInOut");
    properties.setPropertyForKey(2, L"inputTwoSides");
    const QImage frame = renderTransition(door, 0.5f, properties);
    // The left half of "from" moved 100 to the left, the right half 100 to the right, "to" between.
    EXPECT_TRUE(colorNear(pixelAt(frame, 0, 40), fromColor(100, 40), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 99, 40), fromColor(199, 40), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 40), toColor(100, 40), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 299, 40), toColor(299, 40), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 300, 40), fromColor(200, 40), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 399, 40), fromColor(299, 40), 0));

    // Out to in, top and bottom: the doors of "to" close over "from" from the top and bottom edges.
    properties.setPropertyForKey(2, L"inputInOut");
    properties.setPropertyForKey(1, L"inputTwoSides");
    const QImage closing = renderTransition(door, 0.5f, properties);
    EXPECT_TRUE(colorNear(pixelAt(closing, 50, 0), toColor(50, 75), 0));
    EXPECT_TRUE(colorNear(pixelAt(closing, 50, 74), toColor(50, 149), 0));
    EXPECT_TRUE(colorNear(pixelAt(closing, 50, 150), fromColor(50, 150), 0));
    EXPECT_TRUE(colorNear(pixelAt(closing, 50, 299), toColor(50, 224), 0));
}

} // namespace
