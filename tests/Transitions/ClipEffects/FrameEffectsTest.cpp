// Border, shadow and matte: the frame's width at the layout's master size and its inner rectangle, the
// shadow's size, softness and place at 480 lines, and the mats that jump behind the picture.
#include <gtest/gtest.h>

#include <string>

#include "ClipEffectTestSupport.h"
#include "TransitionTestSupport.h"

#include "Imaging/Models/ImageModel.h"
#include "OrbelFoundation/Color.h"
#include "Transitions/ClipEffects/BorderEffect.h"
#include "Transitions/ClipEffects/ShadowEffect.h"

namespace {

using namespace Orbel;
using namespace Orbel::Effects;
using namespace ClipEffectTest;
using TransitionTest::colorNear;
using TransitionTest::fromPicture;
using TransitionTest::pixelAt;

// Runs border, shadow and matte on pictures of known colour and judges the outcome in three ways:
// equality with the model that went in, which means the effect had nothing to draw, pixels of a
// rendered image, or the text that describes the model. In each effect test the properties are
// filled before the model is requested, with a progress and a new session. BorderedImageModel is
// also built directly, without an effect. The helpers shadowed and at belong together: one renders
// with a margin of 50 pixels, the other adds that margin back to find a pixel.
const geometry::Size Frame(400, 300);
const QColor LightGray(191, 191, 191);

TEST(BorderEffect, FrameIsEightFourteenOrTwentyPixelsAtFourHundredEightyMasterLines)
{
    BorderEffect effect;
    const ModelPtr picture = fromPicture();
    const struct {
        // Held as boost::any because the setting may arrive as unsigned, int or long: 1 and 3L
        // must work like 1u and 3u. Size 0 and the out-of-range 4 both leave the picture as it is.
        boost::any size;
        float masterHeight;
        int width; // 0: the picture itself
    } cases[] = {
        {0u, 480, 0},   {1u, 480, 8}, {2u, 480, 14}, {3u, 480, 20},
        {1u, 1080, 18}, {4u, 480, 0}, {1, 240, 4},   {3L, 240, 10},
    };
    for (const auto& c : cases) {
        // The frame stays 400 x 300 while the master size varies, which shows that the width
        // follows the master height: size 1 gives 8 * 1080 / 480 = 18.
        auto properties = effectProperties(effect, Frame, geometry::Size(c.masterHeight * 4 / 3, c.masterHeight));
        properties.setPropertyForKey(c.size, L"borderSize");
        const ModelPtr result = effect.imageModelWithProperties(picture, 0.5f, properties, newSession());
        if (c.width == 0) {
            EXPECT_EQ(result, picture) << c.masterHeight;
            continue;
        }
        const QImage frame = TransitionTest::renderFrame(result);
        SCOPED_TRACE(c.width);
        EXPECT_TRUE(colorNear(pixelAt(frame, c.width - 1, 150), LightGray));
        EXPECT_TRUE(colorNear(pixelAt(frame, 200, 299 - (c.width - 1)), LightGray));
        // First picture column inside the border; for width 8 that is column 8, and 391 on the
        // right. Matching the source colour at the same coordinates also proves that the picture
        // is covered, not shrunk or shifted.
        EXPECT_TRUE(colorNear(pixelAt(frame, c.width, 150), TransitionTest::fromColor(c.width, 150)));
        EXPECT_TRUE(colorNear(pixelAt(frame, 399 - c.width, 150), TransitionTest::fromColor(399 - c.width, 150)));
    }
}

TEST(BorderedImageModel, InnerRectangleIsRoundedToWholePixelsInward)
{
    const ModelPtr square = colourPicture(geometry::Rectangle(0.5f, 0.5f, 100, 100), 0, 0, 255);
    const Graphics::Color red(1, 0, 0, 1);
    const geometry::Size size(101, 101);
    // A width of zero or less must hand back the model it was given.
    for (const float width : {0.0f, -2.0f})
        EXPECT_EQ(BorderedImageModel(square, size, width, red), square) << width;

    // Inner rectangle {8, 8, 84, 84}: columns 8 to 91 show the picture, 7 and 92 the frame.
    const QImage image = renderArea(BorderedImageModel(square, size, 8, red), geometry::Rectangle(0, 0, 101, 101));
    // Image rows run downward and the area is 101 pixels tall, so the point at height y lies in
    // row 100 - y.
    const int row = 100 - 50;
    for (const int column : {7, 92})
        EXPECT_TRUE(colorNear(image.pixelColor(column, row), QColor(255, 0, 0))) << column;
    for (const int column : {8, 50, 91})
        EXPECT_TRUE(colorNear(image.pixelColor(column, row), QColor(0, 0, 255))) << column;
    EXPECT_TRUE(colorNear(image.pixelColor(50, 100 - 7), QColor(255, 0, 0)));
    EXPECT_TRUE(colorNear(image.pixelColor(50, 100 - 8), QColor(0, 0, 255)));
}

// The 640 x 480 white picture with its shadow, drawn over an area 50 pixels larger on every side.
QImage shadowed(ShadowEffect& effect, float strength)
{
    auto properties = effectProperties(effect, geometry::Size(640, 480));
    properties.setPropertyForKey(strength, L"inputStrength");
    const ModelPtr picture = colourPicture(geometry::Rectangle(0, 0, 640, 480), 255, 255, 255);
    const ModelPtr result = effect.imageModelWithProperties(picture, 0.5f, properties, newSession());
    // A null image stands for "the effect returned its input", so callers can test for that
    // without seeing the model.
    return result == picture ? QImage() : renderArea(result, geometry::Rectangle(-50, -50, 740, 580));
}

// The area's pixel at the picture's point (x, y), y up.
QColor at(const QImage& image, int x, int y)
{
    // The area is 580 pixels tall, so its lowest row is 579: the picture's point (320, -3) is
    // column 370, row 532.
    return image.pixelColor(x + 50, 579 - (y + 50));
}

TEST(ShadowEffect, SoftHalfBlackShadowBelowRightOutsideTheFrameOnly)
{
    ShadowEffect effect;
    EXPECT_TRUE(shadowed(effect, 0.0009f).isNull());
    const QImage image = shadowed(effect, 1.0f);
    ASSERT_FALSE(image.isNull());
    // Strength only switches the shadow on: from 0.001 upward the image is identical, and just
    // below that there is no shadow.
    EXPECT_EQ(image, shadowed(effect, 0.001f));

    // The picture unchanged; the shadow's shape runs from (12, -12) to (652, 468), blurred by 6 pixels.
    EXPECT_EQ(at(image, 320, 240), QColor(255, 255, 255));
    // The first column right of the picture, still 12 pixels inside the shadow's shape, so the
    // blur has barely thinned it: alpha 128 of 255 is half black.
    const QColor deep = at(image, 640, 240);
    EXPECT_EQ(deep.red(), 0);
    EXPECT_NEAR(deep.alpha(), 128, 8);
    EXPECT_NEAR(at(image, 320, -3).alpha(), 128, 8);
    // Softer toward the shape's edge, nothing beyond the clip at x = 661 and y = -21.
    const int edge = at(image, 652, 240).alpha();
    EXPECT_GT(edge, 30);
    EXPECT_LT(edge, 100);
    EXPECT_LT(at(image, 658, 240).alpha(), edge);
    EXPECT_EQ(at(image, 662, 240).alpha(), 0);
    EXPECT_EQ(at(image, 320, -22).alpha(), 0);
    // Not above or to the left of the frame.
    EXPECT_EQ(at(image, -3, 240).alpha(), 0);
    EXPECT_EQ(at(image, 320, 483).alpha(), 0);
}

TEST(ShadowEffect, BlurRadiusIsSixPixelsAtFourHundredEightyLinesAndTheShadowIsCached)
{
    ShadowEffect effect;
    // The radius grows with the height, 6 * 1080 / 480 = 13.5. The space that ends each string
    // stops a longer number, such as 6.5, from matching.
    for (const auto& [height, radius] :
         {std::pair{480.0f, "Gaussian2ImageModel { 6 "}, {1080.0f, "Gaussian2ImageModel { 13.5 "}}) {
        auto properties = effectProperties(effect, geometry::Size(height * 4 / 3, height));
        properties.setPropertyForKey(0.5f, L"inputStrength");
        const std::string description =
            Imaging::describe(*effect.imageModelWithProperties(fromPicture(), 0.5f, properties, newSession()));
        EXPECT_NE(description.find(radius), std::string::npos) << description;
        EXPECT_NE(description.find("CachedImageModel"), std::string::npos) << description;
    }
}

TEST(MatteEffect, MatsJumpEveryPeriodBehindThePicture)
{
    MatteEffect effect;
    EXPECT_EQ(effect.displayName(), Foundation::String(L"Matte"));
    auto properties = effectProperties(effect, Frame, geometry::Size(640, 480));
    const ModelPtr picture = fromPicture();
    properties.setPropertyForKey(1.0f, L"inputStrength");
    properties.setPropertyForKey(3, L"inputTimingStyle");
    EXPECT_EQ(effect.imageModelWithProperties(picture, 0.0f, properties, newSession()), picture); // weight 0

    const auto drawnAt = [&](float time) {
        auto timed = properties;
        timed.setPropertyForKey(time, L"inputTime");
        // The margin of 40 pixels around the 400 x 300 picture makes the mats visible; the
        // picture's pixel (200, 150) is therefore found at (240, 190).
        return renderArea(effect.imageModelWithProperties(picture, 0.5f, timed, newSession()),
                          geometry::Rectangle(-40, -40, 480, 380));
    };
    const QImage start = drawnAt(0.0f);
    // The picture on top; around it the mats' light green and pale turquoise.
    EXPECT_EQ(start.pixelColor(240, 190), TransitionTest::renderFrame(picture).pixelColor(200, 150));
    int green = 0;
    int turquoise = 0;
    for (int y = 0; y < start.height(); ++y) {
        for (int x = 0; x < start.width(); ++x) {
            const QColor pixel = start.pixelColor(x, y);
            green += colorNear(pixel, QColor(119, 221, 119), 1) ? 1 : 0;
            turquoise += colorNear(pixel, QColor(175, 238, 238), 1) ? 1 : 0;
        }
    }
    EXPECT_GT(green + turquoise, 500);
    // Checked by itself because green alone could reach the sum above.
    EXPECT_GT(turquoise, 0);
    // Held through each 0.15 s period, moved in the next.
    const QImage first = drawnAt(0.01f);
    // Each sample lies 0.01 s inside its period, 0.01 and 0.14 in the first, 0.16 and 0.29 in the
    // second, so rounding at 0.15 cannot decide the result.
    EXPECT_EQ(drawnAt(0.14f), first);
    EXPECT_NE(drawnAt(0.16f), first);
    EXPECT_EQ(drawnAt(0.29f), drawnAt(0.16f));
}

} // namespace
