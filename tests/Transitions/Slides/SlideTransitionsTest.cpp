// Push, Slide, Slide Changer, Diagonal Slide and Omni Slide on 400 x 300 frames between their ends.
#include "TransitionTestSupport.h"

#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "Support/PixelAssertions.h"
#include "Transitions/Slides/DiagonalSlide.h"
#include "Transitions/Slides/OmniSlide.h"
#include "Transitions/Slides/Push.h"
#include "Transitions/Slides/Slide.h"
#include "Transitions/Slides/SlideChanger.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TransitionTest;
using namespace Orbel;
using Foundation::Properties;
using Kinemora::Testing::imagesNear;
using Kinemora::Testing::solidImage;

namespace {

TEST(Push, TheVeryEndsAreTheInputPicturesThemselves)
{
    Transitions::PushTransition push;
    Properties properties = defaultProperties(push);
    EXPECT_EQ(push.imageModelWithProperties(fromPicture(), toPicture(), 0.0005f, properties), fromPicture());
    EXPECT_EQ(push.imageModelWithProperties(fromPicture(), toPicture(), 0.9995f, properties), toPicture());
    const auto built = push.imageModelWithProperties(fromPicture(), toPicture(), 0.001f, properties);
    EXPECT_NE(built, fromPicture());
    EXPECT_NE(built, toPicture());
    // At the ends nothing is read, not even the direction.
    properties.removePropertyForKey(L"inputSideDirection");
    EXPECT_EQ(push.imageModelWithProperties(fromPicture(), toPicture(), 0, properties), fromPicture());
}

TEST(Push, HalfwayLeftToRightShowsTheRightHalfOfToBesideTheLeftHalfOfFrom)
{
    Transitions::PushTransition push;
    const QImage frame = renderTransition(push, 0.5f, defaultProperties(push));
    EXPECT_TRUE(colorNear(pixelAt(frame, 0, 10), toColor(200, 10), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 199, 290), toColor(399, 290), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 200, 10), fromColor(0, 10), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 399, 290), fromColor(199, 290), 0));
}

TEST(Slide, OneImageMovesWhileTheOtherRests)
{
    Transitions::SlideTransition slide;
    Properties properties = defaultProperties(slide);
    // In to out, top to bottom, a quarter: "from" moved down by 75 keeps the lower 225 rows, "to" shows
    // unmoved in the top 75.
    properties.setPropertyForKey(1, L"inputInOut");
    properties.setPropertyForKey(3, L"inputSideDirection");
    const QImage leaving = renderTransition(slide, 0.25f, properties);
    EXPECT_TRUE(colorNear(pixelAt(leaving, 100, 0), fromColor(100, 75), 0));
    EXPECT_TRUE(colorNear(pixelAt(leaving, 100, 224), fromColor(100, 299), 0));
    EXPECT_TRUE(colorNear(pixelAt(leaving, 100, 225), toColor(100, 225), 0));
    EXPECT_TRUE(colorNear(pixelAt(leaving, 100, 299), toColor(100, 299), 0));

    // Out to in, right to left, a quarter: "to" comes in from the right over the resting "from".
    properties.setPropertyForKey(2, L"inputInOut");
    properties.setPropertyForKey(2, L"inputSideDirection");
    const QImage arriving = renderTransition(slide, 0.25f, properties);
    EXPECT_TRUE(colorNear(pixelAt(arriving, 300, 150), toColor(0, 150), 0));
    EXPECT_TRUE(colorNear(pixelAt(arriving, 399, 150), toColor(99, 150), 0));
    EXPECT_TRUE(colorNear(pixelAt(arriving, 299, 150), fromColor(299, 150), 0));

    // The mode is read as a string: without it the slide cannot be built.
    properties.removePropertyForKey(L"inputMode");
    EXPECT_THROW(slide.imageModelWithProperties(fromPicture(), toPicture(), 0.25f, properties), boost::bad_any_cast);
}

TEST(SlideChanger, PushesToTheColourAndFromIt)
{
    Transitions::SlideChangerTransition changer;
    Transitions::PushTransition push;
    Properties properties = defaultProperties(changer);
    const Graphics::Color red(1, 0, 0, 1);
    properties.setPropertyForKey(red, L"inputColor");
    properties.setPropertyForKey(4, L"inputSideDirection");
    const QImage redFrame = solidImage(Width, Height, QColor(255, 0, 0));
    const auto field = [&] {
        return Imaging::ImageModelFactory::instance()->imageModelWithShape(
            Graphics::BezierPath::fromRectangle(geometry::Rectangle(0, 0, Width, Height)),
            geometry::Size(Width, Height), red);
    }();

    EXPECT_TRUE(imagesNear(renderTransition(changer, 0.25f, properties),
                           renderFrame(push.imageModelWithProperties(fromPicture(), field, 0.5f, properties)), 0));
    EXPECT_TRUE(imagesNear(renderTransition(changer, 0.5f, properties), redFrame, 0));
    EXPECT_TRUE(imagesNear(renderTransition(changer, 0.75f, properties),
                           renderFrame(push.imageModelWithProperties(field, toPicture(), 0.5f, properties)), 0));
    // Bottom to top: at a quarter the colour has come halfway up.
    const QImage quarter = renderTransition(changer, 0.25f, properties);
    EXPECT_TRUE(colorNear(pixelAt(quarter, 200, 149), QColor(255, 0, 0), 0));
    EXPECT_TRUE(colorNear(pixelAt(quarter, 200, 150), fromColor(200, 0), 0));
}

TEST(DiagonalSlide, OutToInFromTheTopLeftCoversTheTopLeftQuarterHalfway)
{
    Transitions::DiagonalSlideTransition slide;
    Properties properties = defaultProperties(slide); // out to in, top left to bottom right
    const QImage frame = renderTransition(slide, 0.5f, properties);
    EXPECT_TRUE(colorNear(pixelAt(frame, 0, 150), toColor(200, 0), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 199, 299), toColor(399, 149), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 200, 299), fromColor(200, 299), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 149), fromColor(100, 149), 0));
}

TEST(OmniSlide, TravelsJustFarEnoughToClearTheFrame)
{
    // At 1600 x 900 and 135 degrees the picture leaves through the top edge after (-900, 900).
    const geometry::Size wide(1600, 900);
    const float c = static_cast<float>(std::cos(135 * 3.141592653589793 / 180));
    const float s = static_cast<float>(std::sin(135 * 3.141592653589793 / 180));
    const float travel = Transitions::OmniSlideTransition::halfTravel(wide, c, s);
    EXPECT_NEAR(travel, 636.3961f, 1e-3);
    EXPECT_NEAR(2 * c * travel, -900, 1e-3);
    EXPECT_NEAR(2 * s * travel, 900, 1e-3);
    EXPECT_NEAR(2 * Transitions::OmniSlideTransition::halfTravel(wide, 1, 0), 1600, 1e-3);
    const float c30 = static_cast<float>(std::cos(30 * 3.141592653589793 / 180));
    const float travel30 = Transitions::OmniSlideTransition::halfTravel(wide, c30, 0.5f);
    EXPECT_NEAR(2 * c30 * travel30, 1558.85f, 1e-2);
    EXPECT_NEAR(travel30, 900, 1e-3);

    // In to out at angle 0, halfway: "from" has moved 200 to the right over "to".
    Transitions::OmniSlideTransition slide;
    Properties properties = defaultProperties(slide);
    properties.setPropertyForKey(1, L"inputInOut");
    properties.setPropertyForKey(0.0f, L"inputAngle");
    const QImage frame = renderTransition(slide, 0.5f, properties);
    EXPECT_TRUE(colorNear(pixelAt(frame, 200, 150), fromColor(0, 150), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 199, 150), toColor(199, 150), 0));
    // Out to in at the default 135 degrees, halfway: "to" still lies down and to the right, travelling up
    // and to the left; on 400 x 300 its whole journey is (-300, 300).
    properties.setPropertyForKey(2, L"inputInOut");
    properties.setPropertyForKey(135.0f, L"inputAngle");
    const QImage arriving = renderTransition(slide, 0.5f, properties);
    EXPECT_TRUE(colorNear(pixelAt(arriving, 150, 0), toColor(0, 150), 1));
    EXPECT_TRUE(colorNear(pixelAt(arriving, 399, 149), toColor(249, 299), 1));
    EXPECT_TRUE(colorNear(pixelAt(arriving, 149, 0), fromColor(149, 0), 0));
    EXPECT_TRUE(colorNear(pixelAt(arriving, 200, 150), fromColor(200, 150), 0));
}

} // namespace
