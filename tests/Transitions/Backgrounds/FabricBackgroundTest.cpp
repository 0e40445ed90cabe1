// The textured background: the pixel rule over texture and motif alpha, the repeat every half output
// height, opaque pixels whatever the tint, the resource choices and one cached bitmap per signature.
#include "LayoutTestSupport.h"

#include <gtest/gtest.h>

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelCache.h"
#include "OrbelFoundation/Color.h"
#include "Transitions/Backgrounds/FabricBackground.h"
#include "Transitions/Backgrounds/FabricGenerator.h"
#include "Transitions/Resources/TransitionResources.h"

using namespace LayoutTest;
using Orbel::Effects::FabricBackground;
using Orbel::Effects::FabricGenerator;
using Orbel::Foundation::String;
using Orbel::geometry::Size;
using Orbel::Graphics::Color;
using Orbel::Imaging::RGBA;

namespace {

// Gives a null image when the resource cannot be read; the size assertions in the test then stop
// it before any pixel is looked up.
QImage picture(const wchar_t* key)
{
    const auto image = Orbel::Imaging::Image::readImage(Orbel::Transitions::lookupTransitionResourcePath(String(key)));
    return image ? Orbel::Imaging::getQImage(image).convertToFormat(QImage::Format_ARGB32) : QImage();
}

// The tint at shade f, opaque.
RGBA shaded(const Color& tint, double f)
{
    // The cast truncates and does not round: blue 0.3 at shade 0.7 is 53.55 and becomes 53. The
    // tests compare pixels for equality, so rounding here would break them.
    const auto channel = [f](float c) { return static_cast<RGBA>(static_cast<int>(255.0 * c * f)); };
    return 0xFF000000u | channel(tint.redComponent()) << 16 | channel(tint.greenComponent()) << 8
        | channel(tint.blueComponent());
}

const Color Tint(0.5f, 0.5f, 0.3f, 1.0f);

} // namespace

TEST(FabricGeneratorTest, TheTextureAlphaShadesTheTintAndTheMotifPaintsItDarker)
{
    const QImage texture = picture(L"texture-fabric");
    const QImage motif = picture(L"motif-hatch");
    // The sizes are asserted because the modulo operations below repeat the texture every 320
    // pixels and the motif every 160.
    ASSERT_EQ(texture.size(), QSize(320, 320));
    ASSERT_EQ(motif.size(), QSize(160, 160));
    // At 480 lines the 320-pixel texture covers 240 pixels: column x samples texture column x * 4 / 3.
    const FabricGenerator plain(Size(640, 480), L"texture-fabric", String(), Tint);
    const FabricGenerator hatched(Size(640, 480), L"texture-fabric", L"motif-hatch", Tint);
    // Count the samples on and off the motif, so that the test cannot pass with only one of the
    // two branches exercised.
    int motifOn = 0;
    int motifOff = 0;
    for (int y = 0; y < 480; y += 37) {
        for (int x = 0; x < 640; x += 29) {
            // The output column is scaled by 4 / 3 and truncated before it wraps: x = 290 gives
            // 386, which is column 66 of the texture and, as the motif shares the scale, column 66
            // of the motif too.
            const int tx = static_cast<int>(x * (320 * (2.0f / 480)));
            const int ty = static_cast<int>(y * (320 * (2.0f / 480)));
            const float a = qAlpha(texture.pixel(tx % 320, ty % 320)) / 255.0f;
            // The shade runs from 0.75 where the texture is transparent to the full tint where it
            // is opaque.
            const RGBA textured = shaded(Tint, 0.75 + 0.25 * a);
            EXPECT_EQ(plain(x, y), textured) << x << "," << y;
            const bool on = qAlpha(motif.pixel(tx % 160, ty % 160)) > 0;
            (on ? motifOn : motifOff) += 1;
            // Under the motif the shade is a fixed 0.7, whatever the texture's alpha; any motif
            // alpha above 0 counts as on.
            EXPECT_EQ(hatched(x, y), on ? shaded(Tint, 0.7) : textured) << x << "," << y;
        }
    }
    EXPECT_GT(motifOn, 0);
    EXPECT_GT(motifOff, 0);
}

TEST(FabricGeneratorTest, TheTextureRepeatsEveryHalfOutputHeightAndIsOpaqueWhateverTheTint)
{
    // The tint's alpha is 0 on purpose: the opacity check below would prove nothing with an opaque
    // tint. The width of 720 leaves room for the shift by 480 from each sampled column.
    const FabricGenerator generator(Size(720, 480), L"texture-wall", L"motif-hatch", Color(1, 0.2f, 0.6f, 0));
    for (int y = 0; y < 240; y += 23) {
        for (int x = 0; x < 240; x += 19) {
            EXPECT_EQ(generator(x, y), generator(x + 240, y)) << x << "," << y;
            EXPECT_EQ(generator(x, y), generator(x, y + 240)) << x << "," << y;
            EXPECT_EQ(generator(x, y), generator(x + 480, y + 240)) << x << "," << y;
            EXPECT_EQ(generator(x, y) >> 24, 0xFFu);
        }
    }
    // A texture that cannot be read gives transparent black.
    EXPECT_EQ(FabricGenerator(Size(640, 480), L"texture-missing", String(), Tint)(10, 10), 0u);
}

TEST(FabricBackgroundTest, ChoicesNameTheirPictures)
{
    struct Case {
        unsigned int choice;
        const wchar_t* texture;
        const wchar_t* motif;
    };
    // Choice 5, past the named ones, gives the same pair as choice 0.
    const Case cases[] = {
        {0, L"texture-noise", L""},
        {1, L"texture-noise", L"motif-hatch"},
        {2, L"texture-fabric", L"motif-sun-moon-circle"},
        {3, L"texture-cloth", L""},
        {4, L"texture-wall", L""},
        {5, L"texture-noise", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FabricBackground::textureResourceKey(c.choice), String(c.texture)) << c.choice;
        EXPECT_EQ(FabricBackground::motifResourceKey(c.choice), String(c.motif)) << c.choice;
    }
}

TEST(FabricBackgroundTest, OneBitmapServesEveryTimeOfASignatureAndHalfAPixelMakesANewOne)
{
    const FabricBackground fabric;
    LayoutGroup group;
    group.group->setBackgroundParameterForKey(3, FabricBackground::TextureImageKey);
    group.group->setBackgroundParameterForKey(1u, FabricBackground::MotifImageKey);
    group.group->setBackgroundParameterForKey(Tint, FabricBackground::FabricColorKey);
    const auto cache = group.session->imageModelCache;
    const auto draw = [&](float t, const Size& size) {
        const auto model = fabric.imageModelForTime(group.group, t, size, group.session);
        // QImage::copy() takes pixels of its own, so `first` stays comparable whatever later
        // happens to the bitmap behind the model.
        return Orbel::Imaging::getQImage(model->image()).copy();
    };
    const QImage first = draw(0, Size(64, 48));
    EXPECT_EQ(cache->entries().size(), 1u);
    // A different time gives the same picture, and the next count shows that it added no entry:
    // time is not part of the signature.
    EXPECT_EQ(draw(7.5f, Size(64, 48)), first);
    // 64.4 rounds to the same signature.
    draw(3, Size(64.4f, 48));
    EXPECT_EQ(cache->entries().size(), 1u);
    // 64.5 rounds up to 65, so this size no longer shares the entry made for 64.
    draw(0, Size(64.5f, 48));
    EXPECT_EQ(cache->entries().size(), 2u);
    // Only the tint's blue changes, from 0.3 to 0.4, and the size goes back to 64 by 48. The third
    // entry therefore comes from the colour alone, and the two earlier ones stay in the cache.
    group.group->setBackgroundParameterForKey(Color(0.5f, 0.5f, 0.4f, 1), FabricBackground::FabricColorKey);
    draw(0, Size(64, 48));
    EXPECT_EQ(cache->entries().size(), 3u);
}
