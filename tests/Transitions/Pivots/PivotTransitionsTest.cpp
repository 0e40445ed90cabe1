// Pivot Slide and Pivot Push: quarter turns about a corner of a 400 x 300 frame.
#include "TransitionTestSupport.h"

#include "Support/PixelAssertions.h"
#include "Transitions/Pivots/PivotPush.h"
#include "Transitions/Pivots/PivotSlide.h"

#include <gtest/gtest.h>

using namespace TransitionTest;
using namespace Orbel;
using Foundation::Properties;
using Kinemora::Testing::imagesNear;

namespace {

TEST(PivotSlide, SwingsOnePictureAQuarterTurnAboutTheCorner)
{
    Transitions::PivotSlideTransition pivot;
    Properties properties = defaultProperties(pivot);
    const QImage to = renderFrame(toPicture());
    const QImage from = renderFrame(fromPicture());

    // In to out, clockwise about the bottom left: at the end "from" lies wholly below the frame.
    properties.setPropertyForKey(1, L"inputInOut");
    properties.setPropertyForKey(4, L"inputCorner");
    EXPECT_TRUE(imagesNear(renderTransition(pivot, 1, properties), to, 1));
    // Halfway it has turned 45 degrees clockwise: (300, 20) shows the point of "from" turned back.
    const QImage half = renderTransition(pivot, 0.5f, properties);
    EXPECT_TRUE(colorNear(pixelAt(half, 300, 20), fromColor(198, 226), 2));
    EXPECT_TRUE(colorNear(pixelAt(half, 20, 250), toColor(20, 250), 0));
    // Counter-clockwise turns the other way: the same point now lies where "to" shows.
    properties.setPropertyForKey(2, L"inputRotationDirection");
    const QImage other = renderTransition(pivot, 0.5f, properties);
    EXPECT_TRUE(colorNear(pixelAt(other, 300, 20), toColor(300, 20), 0));
    EXPECT_TRUE(colorNear(pixelAt(other, 20, 250), fromColor(191, 162), 2));

    // Out to in, clockwise about the top left: "to" starts a quarter turn up, wholly above the frame.
    properties.setPropertyForKey(2, L"inputInOut");
    properties.setPropertyForKey(1, L"inputRotationDirection");
    properties.setPropertyForKey(1, L"inputCorner");
    EXPECT_TRUE(imagesNear(renderTransition(pivot, 0, properties), from, 1));
    EXPECT_TRUE(imagesNear(renderTransition(pivot, 1, properties), to, 0));
}

TEST(PivotPush, BothPicturesTurnOnOneHinge)
{
    Transitions::PivotPushTransition pivot;
    Properties properties = defaultProperties(pivot);
    properties.setPropertyForKey(4, L"inputCorner");
    // Halfway about the bottom left: "from" turned 45 degrees clockwise, "to" 45 counter-clockwise.
    const QImage frame = renderTransition(pivot, 0.5f, properties);
    EXPECT_TRUE(colorNear(pixelAt(frame, 300, 20), fromColor(198, 226), 2));
    EXPECT_TRUE(colorNear(pixelAt(frame, 20, 250), toColor(191, 162), 2));
    EXPECT_TRUE(colorNear(pixelAt(frame, 30, 5), fromColor(17, 25), 2));

    // A rotation direction outside 1 and 2 turns as 1 does.
    properties.setPropertyForKey(3, L"inputRotationDirection");
    EXPECT_TRUE(imagesNear(renderTransition(pivot, 0.5f, properties), frame, 0));
}

} // namespace
