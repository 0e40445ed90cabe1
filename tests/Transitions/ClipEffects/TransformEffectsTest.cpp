// Distort, scroll, split, zoom burst and reveal burst: where each puts the picture over its span, read
// from the extent of the model it returns and from the pixels it draws of the test photo (whose pixel at
// (x, y) has red x / 2 and green y / 2).
#include <gtest/gtest.h>

#include <cmath>

#include "ClipEffectTestSupport.h"
#include "TransitionTestSupport.h"

#include "Imaging/Models/ImageModel.h"
#include "Transitions/ClipEffects/DistortEffect.h"
#include "Transitions/ClipEffects/RevealBurstEffect.h"
#include "Transitions/ClipEffects/ScrollEffect.h"
#include "Transitions/ClipEffects/SplitEffect.h"
#include "Transitions/ClipEffects/ZoomBurstEffect.h"

namespace {

using namespace Orbel;
using namespace Orbel::Effects;
using namespace ClipEffectTest;
using TransitionTest::fromPicture;
using TransitionTest::pixelAt;

const geometry::Size TransformFrame(400, 300);

::testing::AssertionResult extentNear(const geometry::Rectangle& actual, float x, float y, float width, float height)
{
    const float tolerance = 0.01f;
    if (std::fabs(actual.origin.x() - x) <= tolerance && std::fabs(actual.origin.y() - y) <= tolerance
        && std::fabs(actual.size.width - width) <= tolerance && std::fabs(actual.size.height - height) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "extent {" << actual.origin.x() << ", " << actual.origin.y() << ", "
                                         << actual.size.width << ", " << actual.size.height << "}, expected {" << x
                                         << ", " << y << ", " << width << ", " << height << "}";
}

TEST(DistortEffect, StretchesAboutTheCentreOnceOverTheSpanAtDefaultStrength)
{
    DistortEffect effect;
    const auto properties = effectProperties(effect, TransformFrame);
    const ModelPtr picture = fromPicture();
    const struct {
        float progress;
        float x, y, width, height;
    } cases[] = {
        {0.0f, 0, 0, 400, 300},       {0.25f, -10, 7.5f, 420, 285}, {0.5f, 0, 0, 400, 300},
        {0.75f, 10, -7.5f, 380, 315}, {1.0f, 0, 0, 400, 300},
    };
    for (const auto& c : cases) {
        const ModelPtr result = effect.imageModelWithProperties(picture, c.progress, properties, newSession());
        EXPECT_NE(result, picture);
        EXPECT_TRUE(extentNear(result->extent(), c.x, c.y, c.width, c.height)) << c.progress;
    }

    // Strength 0 never moves; another extent scales about its own centre (60, 45).
    auto still = properties;
    still.setPropertyForKey(0.0f, L"inputStrength");
    EXPECT_TRUE(
        extentNear(effect.imageModelWithProperties(picture, 0.25f, still, newSession())->extent(), 0, 0, 400, 300));
    const ModelPtr small = colourPicture(geometry::Rectangle(10, 20, 100, 50), 0, 0, 255);
    EXPECT_TRUE(extentNear(effect.imageModelWithProperties(small, 0.25f, properties, newSession())->extent(), 7.5f,
                           21.25f, 105, 47.5f));
}

TEST(ScrollEffect, RollsOutAndBackTwiceOverTheSpan)
{
    ScrollEffect effect;
    const auto properties = effectProperties(effect, TransformFrame);
    EXPECT_TRUE(effect.parameterDescriptions().empty());
    const struct {
        float progress;
        float dy;
    } cases[] = {{0, 0}, {0.125f, 75}, {0.25f, -150}, {0.375f, -75}, {0.5f, 0}, {0.625f, 75}, {1, 0}};
    for (const auto& c : cases) {
        const ModelPtr result = effect.imageModelWithProperties(fromPicture(), c.progress, properties, newSession());
        EXPECT_NE(result, fromPicture());
        EXPECT_TRUE(extentNear(result->extent(), 0, c.dy, 400, 300)) << c.progress;
    }
    // Only the moved copy: what leaves the frame is not drawn on the other side.
    const QImage frame =
        TransitionTest::renderFrame(effect.imageModelWithProperties(fromPicture(), 0.125f, properties, newSession()));
    EXPECT_EQ(pixelAt(frame, 100, 30).alpha(), 0);
    EXPECT_EQ(pixelAt(frame, 100, 200).green(), (200 - 75) / 2);
}

TEST(SplitEffect, PushesTheHalvesAFifthOfTheHeightApart)
{
    SplitEffect effect;
    auto properties = effectProperties(effect, TransformFrame);
    properties.setPropertyForKey(1, L"inputTimingStyle");
    const ModelPtr picture = fromPicture();

    // Weight 1 at 300 lines: the left half 60 down, the right half 60 up.
    const QImage split =
        TransitionTest::renderFrame(effect.imageModelWithProperties(picture, 1.0f, properties, newSession()));
    EXPECT_EQ(pixelAt(split, 100, 100).green(), 160 / 2);
    EXPECT_EQ(pixelAt(split, 100, 100).red(), 100 / 2);
    EXPECT_EQ(pixelAt(split, 300, 100).green(), 40 / 2);
    EXPECT_EQ(pixelAt(split, 100, 250).alpha(), 0);
    EXPECT_EQ(pixelAt(split, 300, 30).alpha(), 0);

    // Weight 0: the two halves unmoved, drawn like the picture.
    const QImage whole =
        TransitionTest::renderFrame(effect.imageModelWithProperties(picture, 0.0f, properties, newSession()));
    EXPECT_EQ(whole, TransitionTest::renderFrame(picture));

    // At 480 lines the halves move by 96 each.
    const geometry::Size tall(400, 480);
    const ModelPtr tallPicture = colourPicture(geometry::Rectangle(0, 0, 400, 480), 0, 0, 255);
    EXPECT_TRUE(extentNear(
        effect.imageModelWithProperties(tallPicture, 1.0f, effectProperties(effect, tall), newSession())->extent(), 0,
        -96, 400, 672));
}

TEST(ZoomBurstEffect, AGhostGrowsToOneAndAHalfWhileItFades)
{
    ZoomBurstEffect effect;
    const auto properties = effectProperties(effect, TransformFrame);
    const ModelPtr picture = fromPicture();
    const QImage photo = TransitionTest::renderFrame(picture);

    // At 0 an opaque copy in place, at 1 a transparent one: both draw the picture.
    for (const float progress : {0.0f, 1.0f}) {
        const QImage frame =
            TransitionTest::renderFrame(effect.imageModelWithProperties(picture, progress, properties, newSession()));
        for (const auto& [x, y] : {std::pair{20, 20}, {200, 150}, {380, 280}})
            EXPECT_TRUE(TransitionTest::colorNear(pixelAt(frame, x, y), pixelAt(photo, x, y))) << progress;
    }

    // Halfway the ghost is 1.25 times as large about the centre and half transparent.
    const ModelPtr half = effect.imageModelWithProperties(picture, 0.5f, properties, newSession());
    EXPECT_TRUE(extentNear(half->extent(), -50, -37.5f, 500, 375));
    const QImage frame = TransitionTest::renderFrame(half);
    // At (40, 30) the ghost shows the picture's (72, 54): red (20 + 36) / 2, green (15 + 27) / 2.
    EXPECT_TRUE(TransitionTest::colorNear(pixelAt(frame, 40, 30), QColor(28, 21, 0), 2));
}

TEST(RevealBurstEffect, TwoDarkenedTurnedCopiesLieBehindThePicture)
{
    RevealBurstEffect effect;
    auto properties = effectProperties(effect, TransformFrame);
    properties.setPropertyForKey(1, L"inputTimingStyle");
    // A picture in the middle of the frame, so that the copies show around it.
    const ModelPtr picture = Imaging::ImageModelFactory::instance()->imageModelCroppedBy(
        fromPicture(), geometry::Rectangle(100, 75, 200, 150));

    // Weight 0: a new model whose copies lie exactly behind the picture.
    const ModelPtr hidden = effect.imageModelWithProperties(picture, 0.0f, properties, newSession());
    EXPECT_NE(hidden, picture);
    EXPECT_TRUE(extentNear(hidden->extent(), 100, 75, 200, 150));
    EXPECT_EQ(TransitionTest::renderFrame(hidden), TransitionTest::renderFrame(picture));

    // Weight 1: the copies 1.25 times as large, turned by 10 degrees either way.
    const ModelPtr shown = effect.imageModelWithProperties(picture, 1.0f, properties, newSession());
    const double width = 1.25 * (200 * std::cos(M_PI / 18) + 150 * std::sin(M_PI / 18));
    EXPECT_NEAR(shown->extent().size.width, width, 0.05);
    const QImage frame = TransitionTest::renderFrame(shown);
    const QImage photo = TransitionTest::renderFrame(picture);
    EXPECT_EQ(pixelAt(frame, 200, 150), pixelAt(photo, 200, 150));
    // Just above the picture a copy shows the picture's upper rows, a fifth of the full range darker.
    const QColor copy = pixelAt(frame, 200, 232);
    EXPECT_EQ(copy.alpha(), 255);
    EXPECT_NEAR(copy.green(), 107 - 51, 4);
    EXPECT_EQ(pixelAt(frame, 10, 10).alpha(), 0);
}

} // namespace
