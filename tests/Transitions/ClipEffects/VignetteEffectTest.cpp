// The vignette: its pixel function zone by zone (kept inside, a ramp across the ring, darkened outside,
// channels truncated, alpha kept), the cache signature of its amount, radius and ring, and the
// darkened corners of a photo.
#include <gtest/gtest.h>

#include "ClipEffectTestSupport.h"
#include "TransitionTestSupport.h"

#include "Imaging/Images/RGBA.h"
#include "Imaging/Models/ImageModel.h"
#include "Transitions/ClipEffects/VignetteEffect.h"

namespace {

using namespace Orbel;
using namespace Orbel::Effects;
using namespace ClipEffectTest;
using Imaging::makeRGBA;

TEST(VignetteGenerator, KeepsTheInsideRampsAcrossTheRingAndDarkensTheOutside)
{
    // Centre (100, 50), ring from 30 to 50 around the radius 40.
    const VignetteGenerator generator{100, 50, 40, 20, 0.5f};
    const Imaging::RGBA pixel = makeRGBA(200, 255, 100, 10);
    const struct {
        int x, y;
        Imaging::RGBA expected;
    } cases[] = {
        {100, 50, pixel}, // the centre
        {130, 50, pixel}, // the inner edge: d = 30 is not above it
        {140, 50, makeRGBA(200, 191, 75, 7)}, // the radius: v = 0.5, channel minus a quarter, truncated
        {150, 50, makeRGBA(200, 127, 50, 5)}, // the outer edge: v = 1 (still the ramp)
        {151, 50, makeRGBA(200, 127, 50, 5)}, // outside: halved, truncated
        {100, 0, makeRGBA(200, 127, 50, 5)}, // at distance 50 straight up
    };
    for (const auto& c : cases)
        EXPECT_EQ(generator(pixel, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(VignetteGenerator, TruncatesTheDarkenedChannelsAndKeepsAlpha)
{
    // 255 x 0.7 = 178.5 becomes 178; amount 1 makes the colour black whatever the alpha.
    EXPECT_EQ((VignetteGenerator{0, 0, 0, 0, 0.3f}(makeRGBA(255, 255, 255, 255), 10, 0)), makeRGBA(255, 178, 178, 178));
    EXPECT_EQ((VignetteGenerator{0, 0, 0, 0, 1.0f}(makeRGBA(77, 255, 128, 1), 10, 0)), makeRGBA(77, 0, 0, 0));
}

TEST(VignetteGenerator, WithoutRingTheEdgeIsHardAndRadiusZeroKeepsOnlyTheCentre)
{
    const Imaging::RGBA white = makeRGBA(255, 255, 255, 255);
    const Imaging::RGBA darkened = makeRGBA(255, 127, 127, 127);
    const VignetteGenerator hard{50, 50, 20, 0, 0.5f};
    EXPECT_EQ(hard(white, 70, 50), white); // exactly at the radius
    EXPECT_EQ(hard(white, 71, 50), darkened);
    EXPECT_EQ(hard(white, 50, 69), white);

    const VignetteGenerator point{4, 3, 0, 0, 0.5f};
    int kept = 0;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (point(white, x, y) == white) {
                ++kept;
                EXPECT_EQ(x, 4);
                EXPECT_EQ(y, 3);
            }
        }
    }
    EXPECT_EQ(kept, 1);
}

TEST(VignetteEffect, DarkensThePhotosCornersAndLeavesItsMiddle)
{
    VignetteEffect effect;
    auto properties = effectProperties(effect, geometry::Size(400, 300));
    const ModelPtr picture = TransitionTest::fromPicture();
    EXPECT_EQ(effect.imageModelWithProperties(picture, 0.5f, properties, newSession()), picture);

    properties.setPropertyForKey(1.0f, L"inputStrength");
    properties.setPropertyForKey(0.0f, L"inputBlur");
    properties.setPropertyForKey(0, L"inputTimingStyle");
    EXPECT_EQ(effect.imageModelWithProperties(picture, 1.0f, properties, newSession()), picture); // weight 0

    // Weight 0.5: radius 150 about (200, 150), outside halved.
    const QImage frame =
        TransitionTest::renderFrame(effect.imageModelWithProperties(picture, 0.5f, properties, newSession()));
    const QImage photo = TransitionTest::renderFrame(picture);
    for (const auto& [x, y] : {std::pair{200, 150}, {100, 150}, {200, 20}})
        EXPECT_EQ(TransitionTest::pixelAt(frame, x, y), TransitionTest::pixelAt(photo, x, y)) << x << "," << y;
    for (const auto& [x, y] : {std::pair{10, 10}, {390, 290}, {10, 290}}) {
        const QColor original = TransitionTest::pixelAt(photo, x, y);
        const QColor darkened = TransitionTest::pixelAt(frame, x, y);
        EXPECT_NEAR(darkened.red(), original.red() / 2, 1) << x << "," << y;
        EXPECT_NEAR(darkened.green(), original.green() / 2, 1) << x << "," << y;
        EXPECT_EQ(darkened.alpha(), 255);
    }
}

TEST(VignetteEffect, SignatureMatchesWithinOnePercentOfAmountRadiusAndRing)
{
    VignetteEffect effect;
    auto properties = effectProperties(effect, geometry::Size(400, 300));
    properties.setPropertyForKey(0.8f, L"inputStrength");
    const ModelPtr picture = TransitionTest::fromPicture();
    const auto signature = [&](const wchar_t* key, float value) {
        auto changed = properties;
        changed.setPropertyForKey(value, key);
        return effect.imageModelWithProperties(picture, 0.5f, changed, newSession())->cacheSignature();
    };
    const auto reference = signature(L"inputStrength", 0.8f);
    EXPECT_TRUE(reference.compare(signature(L"inputStrength", 0.805f)));
    EXPECT_FALSE(reference.compare(signature(L"inputStrength", 0.82f)));
    EXPECT_TRUE(reference.compare(signature(L"inputRadius", 0.504f)));
    EXPECT_FALSE(reference.compare(signature(L"inputRadius", 0.52f)));
    EXPECT_FALSE(reference.compare(signature(L"inputBlur", 0.52f)));
}

} // namespace
