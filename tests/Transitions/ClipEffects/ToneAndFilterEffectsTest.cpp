// Brightness and contrast, monochrome, blur and pixelate: the amounts they hand the imaging operations
// at their thresholds and at the output sizes of the reference, and what they draw on a test photo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClipEffectTestSupport.h"
#include "TransitionTestSupport.h"

#include "Imaging/Models/ImageModel.h"
#include "OrbelFoundation/Color.h"
#include "Transitions/ClipEffects/AdjustEffect.h"
#include "Transitions/ClipEffects/BlurEffect.h"
#include "Transitions/ClipEffects/PixelateEffect.h"

namespace {

using namespace Orbel;
using namespace Orbel::Effects;
using namespace ClipEffectTest;
using TransitionTest::fromPicture;
using TransitionTest::pixelAt;

// Checks each effect from two sides. Tables of settings go through drawn, which turns the returned
// model into text, so that the amounts handed on can be compared as numbers without rendering; the
// word "picture" there means the effect declined to act. Other tests render the model and look at
// pixels, to show that those amounts have the intended visible result. Timing style 1 makes the
// weight equal to the progress and style 2 fixes it at 1, which is how the tables vary the weight.
const geometry::Size ToneAndFilterFrame(400, 300);

// The description of the effect's model; "picture" when it returned the model it was given.
std::string drawn(MotionFramework::ClipEffectPlugIn& effect, const Foundation::Properties& properties,
                  float progress = 0.5f)
{
    const ModelPtr picture = fromPicture();
    const ModelPtr result = effect.imageModelWithProperties(picture, progress, properties, newSession());
    return result == picture ? "picture" : Imaging::describe(*result);
}

bool starts(const std::string& text, const std::string& start)
{
    // A text shorter than the start compares unequal, so "picture" never passes for a longer model
    // name.
    return text.compare(0, start.size(), start) == 0;
}

TEST(AdjustEffect, ActsOnlyOutsideOneThousandthOfNeutralAndDoublesTheWeightedValues)
{
    AdjustEffect effect;
    auto properties = effectProperties(effect, ToneAndFilterFrame);
    const struct {
        // Both inputs are neutral at 0.5. Brightness is handed on as 2 * (b - 0.5) * weight and
        // contrast as 1 + 2 * (c - 0.5) * weight: inputs 1 and 0 at weight 0.5 give 0.5 and 0.5,
        // and inputs 0 and 1 at weight 1 give -1 and 2.
        float brightness, contrast;
        int style; // 2: weight 1; 1: weight = progress
        float progress;
        // Only the start of the description is compared. The space after the second number ends
        // it, while "0.00" is left open because 0.502 does not double to an exact 0.004.
        const char* expected;
    } cases[] = {
        {0.5f, 0.5f, 2, 0.5f, "picture"},
        {0.5004f, 0.5f, 2, 0.5f, "picture"},
        {0.5f, 0.5004f, 2, 0.5f, "picture"},
        {0.502f, 0.5f, 2, 0.5f, "BrightnessContrastImageModel { 0.00"},
        {1.0f, 0.5f, 2, 0.5f, "BrightnessContrastImageModel { 1,1 "},
        {0.0f, 1.0f, 2, 0.5f, "BrightnessContrastImageModel { -1,2 "},
        {1.0f, 0.0f, 1, 0.0f, "picture"},
        {1.0f, 0.0f, 1, 0.5f, "BrightnessContrastImageModel { 0.5,0.5 "},
    };
    for (const auto& c : cases) {
        properties.setPropertyForKey(c.brightness, L"inputBrightness");
        properties.setPropertyForKey(c.contrast, L"inputContrast");
        properties.setPropertyForKey(c.style, L"inputTimingStyle");
        const std::string description = drawn(effect, properties, c.progress);
        EXPECT_TRUE(starts(description, c.expected))
            << c.brightness << " " << c.contrast << " at " << c.progress << ": " << description;
    }
}

TEST(AdjustEffect, FullBrightnessWhitensThePhoto)
{
    AdjustEffect effect;
    auto properties = effectProperties(effect, ToneAndFilterFrame);
    properties.setPropertyForKey(1.0f, L"inputBrightness");
    const QImage frame =
        TransitionTest::renderFrame(effect.imageModelWithProperties(fromPicture(), 0.5f, properties, newSession()));
    for (const auto& [x, y] : {std::pair{10, 10}, {200, 150}, {390, 290}})
        EXPECT_TRUE(TransitionTest::colorNear(pixelAt(frame, x, y), QColor(255, 255, 255))) << x << "," << y;
}

TEST(MonochromeEffect, AmountIsStrengthTimesWeightAboveOneThousandth)
{
    MonochromeEffect effect;
    auto properties = effectProperties(effect, ToneAndFilterFrame);
    properties.setPropertyForKey(1.0f, L"inputStrength");
    properties.setPropertyForKey(1, L"inputTimingStyle");
    // Strength 1 times weight 0.0009 stays below the threshold of 0.001, so the input comes back.
    EXPECT_EQ(drawn(effect, properties, 0.0009f), "picture");
    EXPECT_TRUE(starts(drawn(effect, properties, 0.5f), "MonochromeImageModel { COLOR, 0.5 "));

    // Toned toward black at full amount: every pixel grey.
    properties.setPropertyForKey(2, L"inputTimingStyle");
    const QImage frame =
        TransitionTest::renderFrame(effect.imageModelWithProperties(fromPicture(), 0.5f, properties, newSession()));
    for (const auto& [x, y] : {std::pair{100, 250}, {300, 50}}) {
        const QColor pixel = pixelAt(frame, x, y);
        EXPECT_NEAR(pixel.red(), pixel.green(), 2) << x << "," << y;
        EXPECT_NEAR(pixel.green(), pixel.blue(), 2) << x << "," << y;
    }
    // Guards the grey checks above: they would also pass on an unchanged photo that happened to be
    // grey here.
    EXPECT_NE(pixelAt(frame, 100, 250), pixelAt(TransitionTest::renderFrame(fromPicture()), 100, 250));
}

TEST(BlurEffect, RadiusIsFifteenLinesAtFourHundredEightyScaledByTheHeightAndCached)
{
    BlurEffect effect;
    const struct {
        float height;
        float strength;
        // The radius is 15 * strength * height / 480, so 1080 lines give 33.75. Strength 0.00003
        // would give only 0.00045 and counts as no blur. As the match begins at the first
        // character, the cache must be the outermost model.
        const char* expected;
    } cases[] = {
        {480, 1.0f, "CachedImageModel { Gaussian2ImageModel { 15 "},
        {1080, 1.0f, "CachedImageModel { Gaussian2ImageModel { 33.75 "},
        {480, 0.5f, "CachedImageModel { Gaussian2ImageModel { 7.5 "},
        {480, 0.00003f, "picture"},
        {480, 0.0f, "picture"},
    };
    for (const auto& c : cases) {
        auto properties = effectProperties(effect, geometry::Size(c.height * 4 / 3, c.height));
        properties.setPropertyForKey(c.strength, L"inputStrength");
        const std::string description = drawn(effect, properties);
        EXPECT_TRUE(starts(description, c.expected)) << c.height << " " << c.strength << ": " << description;
    }
}

TEST(BlurEffect, SoftensASharpEdge)
{
    BlurEffect effect;
    auto properties = effectProperties(effect, ToneAndFilterFrame);
    properties.setPropertyForKey(1.0f, L"inputStrength");
    auto* factory = Imaging::ImageModelFactory::instance();
    // The first model lies on top: white covers the right half of an opaque black frame, which
    // leaves one sharp edge at x = 200.
    const ModelPtr edge = factory->imageModelCompositedOver(
        colourPicture(geometry::Rectangle(200, 0, 200, 300), 255, 255, 255),
        colourPicture(geometry::Rectangle(0, 0, 400, 300), 0, 0, 0), Imaging::CompositionModeSourceOver);
    const QImage frame =
        TransitionTest::renderFrame(effect.imageModelWithProperties(edge, 0.5f, properties, newSession()));
    // Radius 9.375 at 300 lines: grey beside the edge, untouched far from it.
    EXPECT_GT(pixelAt(frame, 197, 150).red(), 40);
    EXPECT_LT(pixelAt(frame, 202, 150).red(), 215);
    // A hundred pixels from the edge is more than ten radii, so the blur must leave black and
    // white practically intact.
    EXPECT_LT(pixelAt(frame, 100, 150).red(), 3);
    EXPECT_GT(pixelAt(frame, 300, 150).red(), 252);
}

TEST(PixelateEffect, CellsAreAFifthOfTheHeightAtFullScaleAndMustExceedOnePixel)
{
    PixelateEffect effect;
    const struct {
        // The cell is 100 * scale * weight pixels at 480 lines, so halving the scale or the weight
        // gives the same 50. At 0.01 the cell is exactly one pixel and the picture is returned;
        // 0.0103 gives 1.03 and is drawn.
        float scale;
        float progress; // the weight, timing style 1
        const char* expected;
    } cases[] = {
        {0.5f, 1.0f, ", scale=50 }"},      {1.0f, 0.5f, ", scale=50 }"}, {0.01f, 1.0f, "picture"},
        {0.0103f, 1.0f, ", scale=1.03 }"}, {0.5f, 0.0f, "picture"},
    };
    for (const auto& c : cases) {
        auto properties = effectProperties(effect, geometry::Size(640, 480));
        properties.setPropertyForKey(c.scale, L"inputScale");
        properties.setPropertyForKey(1, L"inputTimingStyle");
        const std::string description = drawn(effect, properties, c.progress);
        // The scale stands at the end of the description, so the model's name is matched at the
        // start and the scale is searched for separately.
        const bool matches = std::string(c.expected) == "picture"
            ? description == "picture"
            : starts(description, "PixelateImageModel") && description.find(c.expected) != std::string::npos;
        EXPECT_TRUE(matches) << c.scale << " at " << c.progress << ": " << description;
    }
}

TEST(PixelateEffect, DrawsSquareCellsOfOneColour)
{
    PixelateEffect effect;
    auto properties = effectProperties(effect, ToneAndFilterFrame);
    properties.setPropertyForKey(0.48f, L"inputScale"); // cells of 30 pixels at 300 lines
    const QImage frame =
        TransitionTest::renderFrame(effect.imageModelWithProperties(fromPicture(), 0.5f, properties, newSession()));
    // Along a row the colour changes only from one cell to the next: 400 / 30 cells, none narrower than
    // a cell except at the frame's edges.
    std::vector<int> runs{1};
    for (int x = 1; x < 400; ++x) {
        // Exact equality is meant: a cell has a single colour, and any blending between neighbours
        // would show up as extra short runs.
        if (pixelAt(frame, x, 100) == pixelAt(frame, x - 1, 100))
            ++runs.back();
        else
            runs.push_back(1);
    }
    // A grid that starts at the frame's edge gives 13 full cells and one of 10 pixels, 14 runs;
    // one cut at both edges can give 15.
    EXPECT_GE(runs.size(), 13u);
    EXPECT_LE(runs.size(), 15u);
    // The first and last runs are skipped because the frame may cut them. Writing i + 1 < size
    // avoids subtracting from an unsigned size.
    for (std::size_t i = 1; i + 1 < runs.size(); ++i)
        EXPECT_NEAR(runs[i], 30, 1) << i;
}

} // namespace
