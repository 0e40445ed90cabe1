/*
 * Pins down when a cached signature counts as a match for a looked-up one. The first tests compare
 * hand-made values and lists; the rest ask the factory's models for their cacheSignature and
 * compare those. Direction matters throughout: the receiver of compare stands for the cached entry
 * and the argument for the lookup, and the tolerance is taken from the argument. A signature is an
 * ordered list, with a model's inputs contributing before its own values, so both length and
 * position take part in a match. A signature that holds a fail value is refused whatever it is
 * compared with here, itself included.
 */
#include "ImageModelTestSupport.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelCacheValue.h"
#include "Imaging/Painter/Shadow.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <cmath>
#include <limits>
#include <string>

using namespace Orbel;
using namespace Orbel::Imaging;
using ModelPtr = ImageModelFactory::ImageModelPtr;
using Kinemora::Testing::factory;

namespace {

// Appends in the order of the braces, which matters because signatures are compared position by
// position. An empty list gives an empty signature.
ImageModelCacheSignature signatureOf(std::initializer_list<ImageModelCacheValue::Ptr> values)
{
    ImageModelCacheSignature signature;
    for (const auto& value : values)
        signature.append(value);
    return signature;
}

// A cache lookup of `lookedUp` against the cached `entry`: the looked-up value decides.
bool lookupMatches(const ImageModelCacheValue::Ptr& entry, const ImageModelCacheValue::Ptr& lookedUp)
{
    // Swapping the two sides would change results: a cached 110 with tolerance 0 matches a
    // looked-up 100 with tolerance 0.2, but the other way round the tolerance in force would be 0
    // and the match would fail.
    return signatureOf({entry}).compare(signatureOf({lookedUp}));
}

// One row of the comparison table: two values and the answer expected when they are compared in
// this direction. The answer need not hold with the sides exchanged.
struct ValueCase {
    const char* name;
    ImageModelCacheValue::Ptr entry;
    ImageModelCacheValue::Ptr lookedUp;
    bool equal;
};

using F = ImageModelCacheFloatValue;
using U = ImageModelCacheUnsignedValue;
using C = ImageModelCacheColorValue;
// NaN is unequal to every number and to itself, so a range check on it fails however wide the
// tolerance is.
const float nan = std::numeric_limits<float>::quiet_NaN();

// Runs through the value types with pairs chosen on either side of a limit, so that a change from
// relative to absolute tolerance, or from the lookup's tolerance to the entry's, turns at least
// one row.
TEST(ImageModelCacheValueTest, ComparesAsTheLookedUpValueDecides)
{
    // Both sources wrap this one image, so their pixels are equal and the sources differ only as
    // objects. That lets the last two rows show that bitmap values match by the identity of the
    // source, not by content.
    const auto image = boost::make_shared<Image>(1, 1);
    const boost::shared_ptr<BitmapSource> sourceA = boost::make_shared<ImageBitmapSource>(image);
    const boost::shared_ptr<BitmapSource> sourceB = boost::make_shared<ImageBitmapSource>(image);
    // Float tolerance is a fraction of the looked-up number: against 100 at 0.01 the allowance is
    // 1, so 100.5 passes and 102 fails. Against a looked-up 0 the allowance is 0 even with
    // tolerance 1000, so 5 fails. Unsigned tolerance is an absolute distance: 5 with tolerance 2
    // accepts 7 and refuses 8. That distance is taken as signed, so 0 and 0xffffffff are 1 apart,
    // while 0x80000000 is one more than 0x7fffffff allows. Colours follow the float rule per
    // component: 0.4 against 0.5 at 0.5 differs by 0.1, within 0.25.
    const ValueCase cases[] = {
        {"float zero and zero", F::create(0, 0.01f), F::create(0, 0.01f), true},
        {"float zero and negative zero", F::create(0, 0.01f), F::create(-0.0f, 0.01f), true},
        {"float within 1%", F::create(100.5f, 0.01f), F::create(100, 0.01f), true},
        {"float 2% apart", F::create(102, 0.01f), F::create(100, 0.01f), false},
        {"looked-up zero against a number", F::create(5, 0.01f), F::create(0, 1000), false},
        {"looked-up number against zero", F::create(0, 0.01f), F::create(5, 0.01f), false},
        {"tolerance of the looked-up value", F::create(110, 0), F::create(100, 0.2f), true},
        {"cached tolerance is not used", F::create(110, 0.2f), F::create(100, 0), false},
        {"NaN never matches", F::create(nan, 1), F::create(nan, 1), false},
        {"unsigned within tolerance", U::create(7, 0), U::create(5, 2), true},
        {"unsigned beyond tolerance", U::create(8, 0), U::create(5, 2), false},
        {"unsigned wraps as signed", U::create(0, 0), U::create(0xffffffffu, 1), true},
        {"unsigned extremes", U::create(0x80000000u, 0), U::create(0, 0x7fffffffu), false},
        {"identical colours with no tolerance", C::create(Graphics::Color(0, 0.4f, 1, 1), 0),
         C::create(Graphics::Color(0, 0.4f, 1, 1), 0), true},
        {"looked-up colour with a zero component", C::create(Graphics::Color(0.004f, 0.4f, 1, 1), 0.5f),
         C::create(Graphics::Color(0, 0.4f, 1, 1), 0.5f), false},
        {"colours within the relative tolerance", C::create(Graphics::Color(0.4f, 0.4f, 0.8f, 1), 0.5f),
         C::create(Graphics::Color(0.5f, 0.5f, 1, 1), 0.5f), true},
        {"point against size", ImageModelCachePointValue::create({1, 2}), ImageModelCacheSizeValue::create({1, 2}),
         false},
        {"float against unsigned", F::create(1, 0), U::create(1, 0), false},
        {"equal rectangles", ImageModelCacheRectangleValue::create({1, 2, 3, 4}),
         ImageModelCacheRectangleValue::create({1, 2, 3, 4}), true},
        {"rectangles a little apart", ImageModelCacheRectangleValue::create({1, 2, 3, 4}),
         ImageModelCacheRectangleValue::create({1, 2, 3, 4.001f}), false},
        {"equal transforms", ImageModelCacheAffineTransformValue::create(geometry::AffineTransform()),
         ImageModelCacheAffineTransformValue::create(geometry::AffineTransform()), true},
        {"equal paths", ImageModelCacheBezierPathValue::create(Graphics::BezierPath::fromRectangle({0, 0, 2, 2})),
         ImageModelCacheBezierPathValue::create(Graphics::BezierPath::fromRectangle({0, 0, 2, 2})), true},
        {"URLs", ImageModelCacheURLValue::create(Foundation::URL::fromLocalFile(L"/a.jpg")),
         ImageModelCacheURLValue::create(Foundation::URL::fromLocalFile(L"/b.jpg")), false},
        {"gradient stops differing in a position",
         ImageModelCacheGradientStopsValue::create({{0.0f, Graphics::Color::red()}, {1.0f, Graphics::Color::blue()}}),
         ImageModelCacheGradientStopsValue::create({{0.0f, Graphics::Color::red()}, {0.9f, Graphics::Color::blue()}}),
         false},
        {"the same bitmap source", ImageModelCacheBitmapValue::create(sourceA),
         ImageModelCacheBitmapValue::create(sourceA), true},
        {"equal but distinct bitmap sources", ImageModelCacheBitmapValue::create(sourceA),
         ImageModelCacheBitmapValue::create(sourceB), false},
    };
    // The rows share one expectation, so the name is what tells which of them failed.
    for (const ValueCase& c : cases)
        EXPECT_EQ(lookupMatches(c.entry, c.lookedUp), c.equal) << c.name;
}

// Covers what is settled for the list as a whole, before the values in it can matter: differing
// lengths and the presence of a fail value.
TEST(ImageModelCacheSignatureTest, LengthsAndFailValuesDecideBeforeValues)
{
    // Two empty signatures have nothing to disagree about and match. Models that add no values
    // rely on this.
    EXPECT_TRUE(ImageModelCacheSignature().compare(ImageModelCacheSignature()));

    const auto one = F::create(1, 0);
    // The common first value matches, so only the length can cause the refusal. Both directions
    // are tried because a loop over just the shorter side would accept one of them.
    EXPECT_FALSE(signatureOf({one}).compare(signatureOf({one, one})));
    EXPECT_FALSE(signatureOf({one, one}).compare(signatureOf({one})));

    // A model without a signature of its own never matches, not even itself.
    const ModelPtr add =
        factory().imageModelAddedTo(factory().nullImageModelWithSize({1, 1}), factory().nullImageModelWithSize({1, 1}));
    const ImageModelCacheSignature signature = add->cacheSignature();
    // Checked before the comparison so that the mismatch below is tied to the fail value and not
    // to some other difference.
    EXPECT_TRUE(signature.holdsFailValue());
    EXPECT_FALSE(signature.compare(signature));
}

// Builds a new model on each call, so two calls with equal arguments give distinct objects whose
// signatures can agree only through their values.
ModelPtr shape(const Graphics::Color& color = Graphics::Color::red())
{
    return factory().imageModelWithShape(Graphics::BezierPath::fromRectangle({0, 0, 4, 4}), {10, 10}, color);
}

// The model a takes the part of the cached entry and b that of the lookup, so b's tolerances
// decide. Pixels are not compared.
bool sameSignature(const ModelPtr& a, const ModelPtr& b)
{
    return a->cacheSignature().compare(b->cacheSignature());
}

// Pairs of models that differ in a single argument show which arguments reach the signature and
// how closely they must agree.
TEST(ImageModelSignatureTest, ModelsAppendTheirValuesAfterTheirInputs)
{
    // The size of a null model is not part of its signature: 1x1 and 100x50 match. The transforms
    // below build on this, since their inputs then count as equal.
    const ModelPtr nullSmall = factory().nullImageModelWithSize({1, 1});
    const ModelPtr nullLarge = factory().nullImageModelWithSize({100, 50});
    EXPECT_TRUE(sameSignature(nullSmall, nullLarge));

    geometry::AffineTransform move;
    move.translate(3, 4, 0);
    EXPECT_TRUE(sameSignature(factory().imageModelTransformedBy(nullSmall, move),
                              factory().imageModelTransformedBy(nullLarge, move)));
    // Same input, but a move by 3 and 4 against the identity: the transform itself has to be in
    // the signature for these to differ.
    EXPECT_FALSE(sameSignature(factory().imageModelTransformedBy(nullSmall, move),
                               factory().imageModelTransformedBy(nullSmall, geometry::AffineTransform())));

    // Rectangle, size and colour agree here, which leaves the composition mode as the one thing
    // that can separate the two.
    EXPECT_FALSE(sameSignature(
        factory().imageModelWithColor({0, 0, 4, 4}, {10, 10}, Graphics::Color::red(), CompositionModeSourceOver),
        factory().imageModelWithColor({0, 0, 4, 4}, {10, 10}, Graphics::Color::red(), CompositionModeSource)));
    EXPECT_FALSE(sameSignature(factory().imageModelCompositedOver(shape(), shape(), CompositionModeSourceOver),
                               factory().imageModelCompositedOver(shape(), shape(), CompositionModeDestinationIn)));

    // A first argument 0.005 apart still matches and one 0.02 apart does not, which brackets the
    // tolerance around one percent.
    EXPECT_TRUE(sameSignature(factory().imageModelBrightnessContrast(shape(), 1.0f, 0.5f),
                              factory().imageModelBrightnessContrast(shape(), 1.005f, 0.5f)));
    EXPECT_FALSE(sameSignature(factory().imageModelBrightnessContrast(shape(), 1.0f, 0.5f),
                               factory().imageModelBrightnessContrast(shape(), 1.02f, 0.5f)));

    // Factors of 1 make no exception: the colour multiplication still yields a signature that
    // cannot match.
    EXPECT_TRUE(factory().imageModelColorMultipliedBy(shape(), 1, 1, 1, 1)->cacheSignature().holdsFailValue());
}

// The factory takes the colour before the strength, but the signature holds them the other way
// round. Swapping them in the signature would pair a float with a colour, and values of different
// types do not match.
TEST(ImageModelSignatureTest, MonochromeHoldsTheStrengthBeforeTheColour)
{
    // A null model contributes no values, so the expected list below needs just the two that
    // belong to the monochrome step.
    const ModelPtr input = factory().nullImageModelWithSize({1, 1});
    const ModelPtr monochrome = factory().imageModelMonochrome(input, Graphics::Color::gray(0.5f), 0.75f);
    const ImageModelCacheSignature expected =
        signatureOf({F::create(0.75f, 0.01f), C::create(Graphics::Color::gray(0.5f), 0.01f)});
    // The hand-made list is the receiver, so the tolerances that apply are those the model itself
    // recorded.
    EXPECT_TRUE(expected.compare(monochrome->cacheSignature()));
}

// A callable cannot be compared, so the values given by the caller are what distinguish one pixel
// operation from another.
TEST(ImageModelSignatureTest, PixelOperationAppendsTheGivenValues)
{
    const ModelPtr input = shape();
    const auto operation = [](RGBA pixel, int, int) { return pixel; };
    // With no values given, the result has the same signature as its input, and a lookup cannot
    // tell the two apart.
    EXPECT_TRUE(sameSignature(factory().imageModelPixelOperation(input, operation, ImageModelCacheSignature()), input));

    // Starts from a copy of the input's values and adds the given ones behind them, which is the
    // order the model has to produce.
    ImageModelCacheSignature expected = input->cacheSignature();
    expected << signatureOf({F::create(0.25f, 0.01f)});
    EXPECT_TRUE(expected.compare(factory()
                                     .imageModelPixelOperation(input, operation, signatureOf({F::create(0.25f, 0.01f)}))
                                     ->cacheSignature()));
}

// The two-colour call is equivalent to stops at positions 0 and 1, so a result cached through one
// form can be found through the other.
TEST(ImageModelSignatureTest, TwoColourGradientEqualsItsStops)
{
    const ModelPtr twoColours = factory().imageModelWithLinearGradient({0, 0}, {10, 0}, {10, 10},
                                                                       Graphics::Color::red(), Graphics::Color::blue());
    const ModelPtr stops = factory().imageModelWithLinearGradient(
        {0, 0}, {10, 0}, {10, 10}, GradientStops{{0.0f, Graphics::Color::red()}, {1.0f, Graphics::Color::blue()}});
    EXPECT_TRUE(sameSignature(twoColours, stops));
}

// Leaving the shadow out and passing a transparent white one without blur must give the same
// signature, so the missing shadow still has to fill its places in the list.
TEST(ImageModelSignatureTest, TextWithoutShadowMatchesTheDefaultShadow)
{
    const Graphics::AttributedString text(L"Title", Graphics::AttributedStringAttributes());
    // Sets just the colour and the blur; the other members keep what Shadow's construction gives
    // them, so the shadows compared here can differ in blur alone.
    auto shadow = [](float blur) {
        const auto result = boost::make_shared<Shadow>();
        result->m_color = Graphics::Color::transparentWhite();
        result->m_blur = blur;
        return result;
    };
    const ModelPtr plain = factory().imageModelFromText(text, {100, 40}, {5, 5}, nullptr);
    EXPECT_TRUE(sameSignature(plain, factory().imageModelFromText(text, {100, 40}, {5, 5}, shadow(0))));

    // The blur has a tolerance as well: 4 and 4.02 match, while 4 and 4.2, five percent apart, do
    // not.
    EXPECT_TRUE(sameSignature(factory().imageModelFromText(text, {100, 40}, {5, 5}, shadow(4)),
                              factory().imageModelFromText(text, {100, 40}, {5, 5}, shadow(4.02f))));
    EXPECT_FALSE(sameSignature(factory().imageModelFromText(text, {100, 40}, {5, 5}, shadow(4)),
                               factory().imageModelFromText(text, {100, 40}, {5, 5}, shadow(4.2f))));
}

} // namespace
