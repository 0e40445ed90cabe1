// Zoom, Spin and Overlay Zoom: pictures scaled and turned about the centre of a 400 x 300 frame.
#include "TransitionTestSupport.h"

#include "Support/PixelAssertions.h"
#include "Transitions/Zooms/OverlayZoom.h"
#include "Transitions/Zooms/Spin.h"
#include "Transitions/Zooms/Zoom.h"

#include <gtest/gtest.h>

using namespace TransitionTest;
using namespace Orbel;
using Foundation::Properties;
using Kinemora::Testing::imagesNear;

namespace {

TEST(Zoom, OutToInGrowsToFromTheCentre)
{
    Transitions::ZoomTransition zoom;
    Properties properties = defaultProperties(zoom);
    // Halfway "to" covers (100, 75, 200, 150), scaled by a half.
    const QImage frame = renderTransition(zoom, 0.5f, properties);
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 75), toColor(1, 1), 1));
    EXPECT_TRUE(colorNear(pixelAt(frame, 200, 150), toColor(201, 151), 1));
    EXPECT_TRUE(colorNear(pixelAt(frame, 299, 224), toColor(399, 299), 1));
    EXPECT_TRUE(colorNear(pixelAt(frame, 99, 150), fromColor(99, 150), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 200, 225), fromColor(200, 225), 0));

    // In to out, the end: "from" has shrunk to the centre point.
    properties.setPropertyForKey(1, L"inputInOut");
    EXPECT_TRUE(imagesNear(renderTransition(zoom, 1, properties), renderFrame(toPicture()), 0));
}

TEST(ZoomAndSpin, APictureShrunkToAPointIsLeftOut)
{
    // Scale 0 has no inverse: the ends with a vanished picture answer the resting picture itself.
    Transitions::ZoomTransition zoom;
    Transitions::SpinTransition spin;
    for (Imaging::TransitionPlugIn* transition :
         {static_cast<Imaging::TransitionPlugIn*>(&zoom), static_cast<Imaging::TransitionPlugIn*>(&spin)}) {
        Properties properties = defaultProperties(*transition);
        properties.setPropertyForKey(2, L"inputInOut");
        EXPECT_EQ(transition->imageModelWithProperties(fromPicture(), toPicture(), 0, properties), fromPicture());
        properties.setPropertyForKey(1, L"inputInOut");
        EXPECT_EQ(transition->imageModelWithProperties(fromPicture(), toPicture(), 1, properties), toPicture());
        // Just short of the end the picture is built and drawn, a few pixels at the centre.
        const QImage tiny = renderTransition(*transition, 0.99f, properties);
        EXPECT_TRUE(colorNear(pixelAt(tiny, 10, 10), toColor(10, 10), 0));
    }
}

TEST(Spin, TurnsAndFadesWhileItScales)
{
    Transitions::SpinTransition spin;
    // The defaults at a quarter: "to" scaled by a quarter, turned by -270 degrees (the pose of +90) and at
    // a quarter's opacity over "from". Ten pixels right of the centre lies the point 40 below the centre
    // of "to".
    const QImage quarter = renderTransition(spin, 0.25f, defaultProperties(spin));
    EXPECT_TRUE(colorNear(pixelAt(quarter, 200, 150), QColor(100, 75, 64), 2));
    EXPECT_TRUE(colorNear(pixelAt(quarter, 210, 150), QColor(104, 70, 64), 2));
    EXPECT_TRUE(colorNear(pixelAt(quarter, 250, 150), fromColor(250, 150), 0));

    // In to out, clockwise by 90 degrees, halfway: "from" at half size, turned -45 degrees, half faded
    // over "to".
    Properties properties = defaultProperties(spin);
    properties.setPropertyForKey(1, L"inputInOut");
    properties.setPropertyForKey(1, L"inputRotationDirection");
    properties.setPropertyForKey(90.0f, L"inputAngle");
    const QImage half = renderTransition(spin, 0.5f, properties);
    EXPECT_TRUE(colorNear(pixelAt(half, 200, 150), QColor(100, 75, 128), 2));
    // Thirty pixels right of the centre lies the point of "from" turned 45 degrees up from its centre.
    EXPECT_TRUE(colorNear(pixelAt(half, 230, 150), QColor(118, 85, 128), 2));
    EXPECT_TRUE(colorNear(pixelAt(half, 0, 0), toColor(0, 0), 0));
}

TEST(OverlayZoom, TheFrontPictureFadesInOverTheFirstQuarter)
{
    Transitions::OverlayZoomTransition zoom;
    Properties properties = defaultProperties(zoom);
    properties.setPropertyForKey(1, L"inputInOut");
    // At the start the front picture is transparent and the back one unscaled.
    EXPECT_TRUE(imagesNear(renderTransition(zoom, 0, properties), renderFrame(fromPicture()), 0));
    // At 0.2 the front is at 0.8 opacity; at 0.25 and later it is opaque.
    EXPECT_TRUE(colorNear(pixelAt(renderTransition(zoom, 0.2f, properties), 200, 150), QColor(100, 75, 204), 2));
    EXPECT_TRUE(colorNear(pixelAt(renderTransition(zoom, 0.25f, properties), 200, 150), QColor(100, 75, 255), 2));
    // Halfway the back picture, 2.5 times its size, fills the whole frame around the front one.
    const QImage half = renderTransition(zoom, 0.5f, properties);
    for (const int x : {0, 399}) {
        EXPECT_EQ(pixelAt(half, x, 0).alpha(), 255) << x;
        EXPECT_EQ(pixelAt(half, x, 0).blue(), 0) << x;
    }
}

} // namespace
