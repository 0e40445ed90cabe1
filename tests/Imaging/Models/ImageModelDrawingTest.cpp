/*
 * Verifies what models ask of a graphics context when they are drawn, using a context that records
 * the calls as text. Models are named in the context first, then drawn, and the recorded list is
 * compared in order; since it grows with each drawing, a test with several cases clears it in
 * between. The last two tests look at generated bitmaps instead: how often and in what order the
 * generator is called, and which bits are stored.
 */
#include "ImageModelTestSupport.h"
#include "RecordingGraphicsContext.h"

#include "Imaging/Images/BitmapSource.h"
#include "Imaging/Images/Image.h"
#include "Imaging/Models/GeneratedImageModel.h"
#include "Imaging/Models/ImageModel.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/TransformAndClip.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <string>
#include <utility>
#include <vector>

using namespace Orbel;
using namespace Orbel::Imaging;
using ModelPtr = ImageModelFactory::ImageModelPtr;
using Kinemora::Testing::factory;
using Kinemora::Testing::failedCheckText;
using Kinemora::Testing::RecordingGraphicsContext;
using Calls = std::vector<std::string>;

namespace {

// Holds one recording context and one empty model per test. Inputs made by photo are registered
// with that context, which is how names such as A and B get into the recorded calls.
class ImageModelDrawingTest : public ::testing::Test {
protected:
    // A photo stand-in: a bitmap model, named for the recording.
    ModelPtr photo(const std::string& name)
    {
        const ModelPtr model = factory().imageModelFromImage(boost::make_shared<Image>(4, 4));
        context->name(model, name);
        return model;
    }

    // Draws through the factory, which takes no transform list; tests that need one call the model
    // directly.
    void draw(const ModelPtr& model) { factory().drawImageModel(model, context); }

    const boost::shared_ptr<RecordingGraphicsContext> context = RecordingGraphicsContext::create();
    const ModelPtr empty = factory().nullImageModelWithSize({4, 4});
};

// With one side empty, the other is drawn as a plain bitmap and the weight has no part in it: at
// 0.9 towards an empty model, A is still drawn without fading. With both sides empty, a single
// empty drawing remains.
TEST_F(ImageModelDrawingTest, DissolveDrawsTheOtherSideAloneWhenOneIsEmpty)
{
    const ModelPtr a = photo("A");
    const ModelPtr b = photo("B");
    const struct {
        ModelPtr from;
        ModelPtr to;
        float weight;
        Calls expected;
    } cases[] = {
        {a, b, 0.25f, {"dissolve A B weight=0.25"}},
        {a, empty, 0.9f, {"drawBitmapSource"}},
        {empty, b, 0.1f, {"drawBitmapSource"}},
        {empty, empty, 0.5f, {"empty 4x4"}},
    };
    for (const auto& c : cases) {
        // Without this the calls of earlier rows would still be in the list and the comparison
        // would fail from the second row on.
        context->calls.clear();
        draw(factory().dissolveTransition(c.from, c.to, c.weight));
        EXPECT_EQ(context->calls, c.expected) << c.weight;
    }
}

// An identifier the factory does not recognise is no error: the progress of 0.4 becomes the weight
// of a dissolve.
TEST_F(ImageModelDrawingTest, UnknownTransitionIsADissolveWeightedByProgress)
{
    draw(factory().transitionWithIdentifier(photo("A"), photo("B"), 0.4f, L"com.example.NoSuchTransition",
                                            Foundation::Properties()));
    EXPECT_EQ(context->calls, Calls{"dissolve A B weight=0.4"});
}

// Two shape models are composited, the opaque white one as foreground and a white one with alpha 0
// behind it. Both fills carry the full 8x6 canvas size, not the 4x4 of the ellipse.
TEST_F(ImageModelDrawingTest, MaskWithShapeIsAWhiteShapeOverATransparentCanvas)
{
    draw(factory().imageModelMaskWithShape(Graphics::BezierPath::fromEllipse({0, 0, 4, 4}), {8, 6}));
    const std::string shape = "ConstantShapeImageModel { SHAPE, SIZE, COLOR }";
    EXPECT_EQ(context->calls,
              (Calls{"composited " + shape + " " + shape + " mode=0", "fillBezierPath rgb(1,1,1,1) mode=0 size=8x6",
                     "fillBezierPath rgb(1,1,1,0) mode=0 size=8x6"}));
}

// The mask is the second argument of the factory but the last one the context receives.
TEST_F(ImageModelDrawingTest, BlendWithMaskPassesForegroundBackgroundMask)
{
    draw(factory().imageModelBlendedWithMask(photo("A"), photo("mask"), photo("C")));
    EXPECT_EQ(context->calls, Calls{"blend A C mask"});
}

TEST_F(ImageModelDrawingTest, ModelsPassTheirListOnUnchanged)
{
    // Two entries, so that a list dropped or rebuilt on the way would show in the count. The check
    // covers the number of entries, not their content.
    const TransformAndClipList list{
        Graphics::TransformAndClip(geometry::AffineTransform()),
        Graphics::TransformAndClip(geometry::AffineTransform(), Graphics::BezierPath::fromRectangle({0, 0, 1, 1}))};
    const ModelPtr a = photo("A");
    factory().imageModelWithAlpha(a, 0.5f)->drawToGraphicsContext(context, list);
    factory().imageModelCroppedBy(a, {0, 0, 2, 2})->drawToGraphicsContext(context, list);
    EXPECT_EQ(context->calls, (Calls{"alpha A 0.5", "crop A"}));
    EXPECT_EQ(context->lastListSize, 2u);
}

// The recording context does not carry out these operations, so drawing ends in a failed check in
// GraphicsContext. The number in each row is the line of that check and tells which operation the
// model asked for.
TEST_F(ImageModelDrawingTest, ContextWithoutColourOperationsFailsWithTheOperationsLine)
{
    const ModelPtr a = photo("A");
    const std::vector<float> row(5, 0.0f);
    const std::pair<ModelPtr, int> cases[] = {
        {factory().maskInvertedImageModel(a), 38},
        {factory().imageModelMultipliedBy(a, a), 43},
        {factory().imageModelAddedTo(a, a), 48},
        {factory().imageModelColorMultipliedBy(a, 1, 1, 1, 1), 68},
        {factory().imageModelBrightnessContrast(a, 0, 1), 73},
        {factory().imageModelMonochrome(a, Graphics::Color::red(), 1), 78},
        {factory().imageModelGammaAdjust(a, 1), 83},
        {factory().imageModelColorMatrix(a, row, row, row, row, row), 88},
        {factory().imageModelPixelate(a, 2), 93},
        {factory().imageModelPixelOperation(
             a, [](RGBA p, int, int) { return p; }, ImageModelCacheSignature()),
         98},
    };
    for (const auto& c : cases) {
        // The drawing happens inside the lambda so that the failure is caught and returned as
        // text.
        EXPECT_EQ(failedCheckText([&] { draw(c.first); }),
                  "Imaging/GraphicsContext:" + std::to_string(c.second) + ": ASSERT FAILED false");
    }
}

// A second beginDrawing without an end in between replaces the rectangle, and neither endDrawing
// nor clearCaches resets it.
TEST_F(ImageModelDrawingTest, BeginDrawingKeepsTheLastRectangle)
{
    context->beginDrawing({1, 2, 3, 4});
    context->beginDrawing({5, 6, 7, 8});
    context->endDrawing();
    context->clearCaches();
    EXPECT_EQ(context->drawingRect(), geometry::Rectangle(5, 6, 7, 8));
}

// Fractional sizes are cut off, not rounded: 2.9 by 3.9 gives 2 by 3, so six calls, with x running
// fastest. The second drawing reuses the bitmap, which is why the list of calls does not grow.
TEST(GeneratedImageModelTest, CallsTheGeneratorRowByRowOnce)
{
    std::vector<std::pair<int, int>> calls;
    const ModelPtr generated = factory().imageModelWithGenerator(
        {2.9f, 3.9f},
        [&calls](int x, int y) {
            calls.emplace_back(x, y);
            // The position is packed into the low bytes and the alpha byte is full, so the pixels
            // differ from one another and are opaque.
            return RGBA(0xff000000u | unsigned(x << 8) | unsigned(y));
        },
        ImageModelCacheSignature());
    const auto context = RecordingGraphicsContext::create();
    factory().drawImageModel(generated, context);
    factory().drawImageModel(generated, context);

    const std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(context->calls, (Calls{"drawBitmapSource", "drawBitmapSource"}));
}

TEST(GeneratedImageModelTest, StoresTheGeneratorsPixelsBitForBit)
{
    const auto source = bitmapGenerator({2, 2}, [](int x, int y) { return RGBA(0x80102030u + unsigned(x + 2 * y)); });
    const boost::shared_ptr<Image> image = source->image();
    ASSERT_EQ(image->pixelsWide(), 2);
    ASSERT_EQ(image->pixelsHigh(), 2);
    // Reads the memory directly, so no colour conversion can hide a change. At x = 1, y = 1 the
    // generator adds 1 + 2 = 3 to 0x80102030; the half-transparent alpha would reveal
    // premultiplied colours.
    EXPECT_EQ(reinterpret_cast<const RGBA*>(image->scanLine(1))[1], 0x80102033u);

    // A width of 0 leaves no pixel to ask for, even with five rows.
    int count = 0;
    bitmapGenerator({0, 5}, [&count](int, int) {
        ++count;
        return RGBA(0);
    });
    EXPECT_EQ(count, 0);
}

} // namespace
