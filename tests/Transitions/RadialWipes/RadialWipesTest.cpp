// Radial Wipe, Propeller Wipe, Radial Bands and Double Sweep on 400 x 300 frames between their ends:
// which picture shows along rays from the frame's centre.
#include "TransitionTestSupport.h"

#include "Transitions/RadialWipes/DoubleSweep.h"
#include "Transitions/RadialWipes/PropellerWipe.h"
#include "Transitions/RadialWipes/RadialBands.h"
#include "Transitions/RadialWipes/RadialWipe.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TransitionTest;
using namespace Orbel::Transitions;
using Orbel::Foundation::Properties;

namespace {

// Whether "to" shows at the angle (degrees, counter-clockwise from the right) at 80 pixels from the
// frame's centre; fails when the pixel is neither picture.
::testing::AssertionResult showsTo(const QImage& frame, double degrees, bool expected)
{
    const double radians = degrees * M_PI / 180;
    const int x = static_cast<int>(std::floor(200 + 80 * std::cos(radians)));
    const int y = static_cast<int>(std::floor(150 + 80 * std::sin(radians)));
    const QColor color = pixelAt(frame, x, y);
    const bool to = colorNear(color, toColor(x, y), 0);
    if (!to && !colorNear(color, fromColor(x, y), 0))
        return ::testing::AssertionFailure() << degrees << " degrees shows neither picture";
    if (to != expected)
        return ::testing::AssertionFailure() << degrees << " degrees shows " << (to ? "to" : "from");
    return ::testing::AssertionSuccess();
}

TEST(RadialWipe, ClockwiseFromTwelveAtAQuarterFillsTheUpperRightQuarter)
{
    RadialWipeTransition wipe;
    const QImage frame = renderTransition(wipe, 0.25f, defaultProperties(wipe));
    for (const double degrees : {5.0, 45.0, 85.0})
        EXPECT_TRUE(showsTo(frame, degrees, true));
    for (const double degrees : {95.0, 180.0, 270.0, 355.0})
        EXPECT_TRUE(showsTo(frame, degrees, false));

    // Counter-clockwise from 6 o'clock: the start is raised by a turn before the sector is built.
    Properties properties = defaultProperties(wipe);
    properties.setPropertyForKey(2, L"inputRotationDirection");
    properties.setPropertyForKey(-90.0f, L"inputStartAngle");
    const QImage turned = renderTransition(wipe, 0.25f, properties);
    for (const double degrees : {275.0, 315.0, 355.0})
        EXPECT_TRUE(showsTo(turned, degrees, true));
    for (const double degrees : {5.0, 90.0, 265.0})
        EXPECT_TRUE(showsTo(turned, degrees, false));
}

TEST(PropellerWipe, CounterClockwiseAtHalfShowsFourBladesOfFortyFiveDegrees)
{
    PropellerWipeTransition propeller;
    Properties properties = defaultProperties(propeller);
    properties.setPropertyForKey(2, L"inputRotationDirection");
    const QImage frame = renderTransition(propeller, 0.5f, properties);
    for (int blade = 0; blade < 4; ++blade) {
        EXPECT_TRUE(showsTo(frame, blade * 90 + 22.5, true));
        EXPECT_TRUE(showsTo(frame, blade * 90 + 67.5, false));
    }
    // Clockwise, the blades of "from" narrow back onto their start rays: at a quarter they are 67.5 wide.
    properties.setPropertyForKey(1, L"inputRotationDirection");
    const QImage narrowing = renderTransition(propeller, 0.25f, properties);
    EXPECT_TRUE(showsTo(narrowing, 60, false));
    EXPECT_TRUE(showsTo(narrowing, 75, true));
}

TEST(RadialBands, WithoutConcurrencyTheBandsFillOneAfterAnother)
{
    RadialBandsTransition bands;
    Properties properties = defaultProperties(bands);
    properties.setPropertyForKey(2, L"inputRotationDirection");
    properties.setPropertyForKey(0.0f, L"inputMotionConcurrency");
    // At t = 0.5 the bands up to 8 are full and the rest empty; the pattern is turned 10 degrees, so "to"
    // covers the turn from the start ray (up) to 280 degrees.
    const QImage frame = renderTransition(bands, 0.5f, properties);
    for (const double degrees : {95.0, 180.0, 270.0, 277.0})
        EXPECT_TRUE(showsTo(frame, degrees, true));
    for (const double degrees : {283.0, 315.0, 0.0, 45.0, 85.0})
        EXPECT_TRUE(showsTo(frame, degrees, false));

    // With full concurrency every band fills together: each slot is half full at t = 0.5.
    properties.setPropertyForKey(1.0f, L"inputMotionConcurrency");
    const QImage together = renderTransition(bands, 0.5f, properties);
    for (int band = 0; band < 4; ++band) {
        EXPECT_TRUE(showsTo(together, 100 + band * 20 + 5, true)) << band;
        EXPECT_TRUE(showsTo(together, 100 + band * 20 + 15, false)) << band;
    }
}

TEST(DoubleSweep, LeftToRightAtHalfCoversTheLeftHalf)
{
    DoubleSweepTransition sweep;
    const QImage frame = renderTransition(sweep, 0.5f, defaultProperties(sweep));
    for (const int y : {5, 150, 295}) {
        EXPECT_TRUE(colorNear(pixelAt(frame, 150, y), toColor(150, y), 0)) << y;
        EXPECT_TRUE(colorNear(pixelAt(frame, 250, y), fromColor(250, y), 0)) << y;
    }
    // Before the arms meet, "to" shows only near the top and bottom of the left side.
    const QImage early = renderTransition(sweep, 0.1f, defaultProperties(sweep));
    EXPECT_TRUE(colorNear(pixelAt(early, 2, 2), toColor(2, 2), 0));
    EXPECT_TRUE(colorNear(pixelAt(early, 2, 297), toColor(2, 297), 0));
    EXPECT_TRUE(colorNear(pixelAt(early, 2, 150), fromColor(2, 150), 0));
}

} // namespace
