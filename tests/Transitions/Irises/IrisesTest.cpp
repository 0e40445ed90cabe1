// Iris, Soft Iris and Edge Box on 400 x 300 frames between their ends.
#include "TransitionTestSupport.h"

#include "Transitions/Irises/EdgeBox.h"
#include "Transitions/Irises/Iris.h"
#include "Transitions/Irises/SoftIris.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TransitionTest;
using namespace Orbel::Transitions;
using Orbel::Foundation::Properties;

namespace {

// The blue channel at the distance from the frame's centre along the ray to the right: 255 where only
// "to" shows, 0 where only "from" does.
int blueAt(const QImage& frame, float distance)
{
    return pixelAt(frame, static_cast<int>(std::floor(200 + distance)), 150).blue();
}

TEST(Iris, InToOutGrowsTheSquareOfTo)
{
    IrisTransition iris;
    Properties properties = defaultProperties(iris);
    properties.setPropertyForKey(1, L"inputInOut");
    // At half the square's side is half the frame's width: x 100 to 300, y 50 to 250.
    const QImage frame = renderTransition(iris, 0.5f, properties);
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 50), toColor(100, 50), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 299, 249), toColor(299, 249), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 99, 150), fromColor(99, 150), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 200, 250), fromColor(200, 250), 0));

    // A shape outside 1 to 5 opens nothing: the outer picture throughout.
    properties.setPropertyForKey(9, L"inputShape");
    for (const float progress : {0.0f, 0.5f, 1.0f})
        EXPECT_TRUE(colorNear(pixelAt(renderTransition(iris, progress, properties), 200, 150), fromColor(200, 150), 0));
}

// How many pixels along the ray to the right the edge takes to go from 10 % to 90 % "to": about 2.56
// times the blur's radius.
int edgeWidth(const QImage& frame)
{
    int width = 0;
    for (int x = 200; x < 400; ++x) {
        const int blue = pixelAt(frame, x, 150).blue();
        width += blue > 25 && blue < 230 ? 1 : 0;
    }
    return width;
}

TEST(SoftIris, TheCircleFadesAcrossAnEdgeBlurredByFortyTimesTheOverlap)
{
    SoftIrisTransition iris;
    Properties properties = defaultProperties(iris); // circle, overlap 0.1
    properties.setPropertyForKey(1, L"inputInOut");
    // The circle's radius is half of half the diagonal of the 408 x 308 canvas.
    const float radius = 0.5f * 0.5f * std::sqrt(408.0f * 408.0f + 308.0f * 308.0f);
    const QImage soft = renderTransition(iris, 0.5f, properties);
    EXPECT_TRUE(colorNear(pixelAt(soft, 200, 150), toColor(200, 150), 0));
    EXPECT_EQ(blueAt(soft, radius - 20), 255);
    EXPECT_EQ(blueAt(soft, radius + 20), 0);
    EXPECT_NEAR(blueAt(soft, radius), 128, 40);
    // Radius 4: the edge is about ten pixels wide.
    EXPECT_GE(edgeWidth(soft), 8);
    EXPECT_LE(edgeWidth(soft), 13);

    // An overlap of 0.02 (or 0) blurs with radius 1 (never less): an edge two or three pixels wide.
    for (const float overlap : {0.02f, 0.0f}) {
        properties.setPropertyForKey(overlap, L"inputOverlap");
        const QImage frame = renderTransition(iris, 0.5f, properties);
        EXPECT_GE(edgeWidth(frame), 1) << overlap;
        EXPECT_LE(edgeWidth(frame), 4) << overlap;
    }
}

TEST(EdgeBox, TopEdgeInToOutShrinksFromIntoABoxAtTheTop)
{
    EdgeBoxTransition box;
    Properties properties = defaultProperties(box);
    properties.setPropertyForKey(1, L"inputInOut");
    const QImage frame = renderTransition(box, 0.5f, properties);
    // "from", uncut and unscaled, in x 100 to 300 and y 150 to 300; "to" elsewhere.
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 150), fromColor(100, 150), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 299, 299), fromColor(299, 299), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 99, 200), toColor(99, 200), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 300, 200), toColor(300, 200), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 200, 149), toColor(200, 149), 0));

    // The left edge out to in: "to" grows out of the middle of the left side.
    properties.setPropertyForKey(2, L"inputInOut");
    properties.setPropertyForKey(4, L"inputEdge");
    const QImage left = renderTransition(box, 0.5f, properties);
    EXPECT_TRUE(colorNear(pixelAt(left, 0, 75), toColor(0, 75), 0));
    EXPECT_TRUE(colorNear(pixelAt(left, 199, 224), toColor(199, 224), 0));
    EXPECT_TRUE(colorNear(pixelAt(left, 200, 150), fromColor(200, 150), 0));
    EXPECT_TRUE(colorNear(pixelAt(left, 0, 74), fromColor(0, 74), 0));

    // An edge outside 1 to 4 opens no box: the outer picture throughout.
    properties.setPropertyForKey(1, L"inputInOut");
    properties.setPropertyForKey(0, L"inputEdge");
    EXPECT_TRUE(colorNear(pixelAt(renderTransition(box, 0.0f, properties), 200, 200), toColor(200, 200), 0));
}

} // namespace
