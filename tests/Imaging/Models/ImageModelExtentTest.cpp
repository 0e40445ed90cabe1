/*
 * Checks which rectangle a model built by the factory reports as its extent, and two rules of the
 * factory itself. A table pairs a function that builds a model with the rectangle it should
 * report, and one parameterized test runs over its rows. The inputs come mostly from a helper that
 * can place an extent anywhere, negative origins included, so a row shows whether a builder keeps,
 * drops, joins or replaces the rectangles it is given. Nothing is drawn here. The last two tests
 * look at the returned pointers: a new node for a change without effect, and null for a source
 * that yields no model.
 */
#include "ImageModelTestSupport.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModel.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/URL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace Orbel;
using Orbel::Imaging::ImageModelFactory;
using ModelPtr = ImageModelFactory::ImageModelPtr;
using Kinemora::Testing::factory;

namespace {

// A plain model with the given extent: a shape on a canvas of the size, moved to the origin.
ModelPtr modelWithExtent(const geometry::Rectangle& extent)
{
    // The path is empty on purpose: the extent comes from the canvas size, so the helper needs no
    // geometry. The shape's extent starts at (0, 0), which is why the move below can use the
    // wanted origin as its offset.
    const ModelPtr shape = factory().imageModelWithShape(Graphics::BezierPath(), extent.size, Graphics::Color::red());
    geometry::AffineTransform move;
    move.translate(extent.origin.x(), extent.origin.y(), 0);
    return factory().imageModelTransformedBy(shape, move);
}

// One row of the table. The model is held as a function, so it is built inside the running test
// and not while the tests are being registered.
struct ExtentCase {
    const char* name;
    std::function<ModelPtr()> make;
    geometry::Rectangle expected;
};

class ImageModelExtentTest : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(ImageModelExtentTest, ReportsTheExtentOfItsFamilyRule)
{
    const geometry::Rectangle extent = GetParam().make()->extent();
    // The comparison allows 1e-4 because the rotated case has irrational edges that floats only
    // approximate.
    EXPECT_TRUE(extent.equalAlmost(GetParam().expected, 1e-4f)) << extent << " expected " << GetParam().expected;
}

geometry::AffineTransform rotation45()
{
    geometry::AffineTransform rotate;
    rotate.rotate(45, 0, 0, 1);
    return rotate;
}

// Half the diagonal of a 10 x 10 square, about 7.071. Turned by 45 degrees about (0, 0), its
// corners land on (0, 0), (7.071, 7.071), (0, 14.142) and (-7.071, 7.071), so the bounds start at
// x = -7.071 and are 14.142 wide and high.
const float halfDiagonal = 10 * std::sqrt(2.0f) / 2;

// The name of a row becomes part of the test's name through the function at the end, so names must
// be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Families, ImageModelExtentTest,
    ::testing::Values(
        ExtentCase{"NullModelAtOrigin", [] { return factory().nullImageModelWithSize(geometry::Size(7, 3)); },
                   geometry::Rectangle(0, 0, 7, 3)},
        ExtentCase{"ShapeIsItsCanvas",
                   [] {
                       // The path lies at (50, 50), outside the 20 x 10 canvas, so an extent taken
                       // from the path would fail here.
                       return factory().imageModelWithShape(Graphics::BezierPath::fromRectangle({50, 50, 5, 5}),
                                                            geometry::Size(20, 10), Graphics::Color::blue());
                   },
                   geometry::Rectangle(0, 0, 20, 10)},
        ExtentCase{"MaskWithEmptyShapeIsItsCanvas",
                   [] { return factory().imageModelMaskWithShape(Graphics::BezierPath(), geometry::Size(8, 6)); },
                   geometry::Rectangle(0, 0, 8, 6)},
        ExtentCase{"IdentityTransformKeepsTheInputExtent",
                   [] { return factory().imageModelTransformedBy(modelWithExtent({2, 3, 4, 5}), geometry::AffineTransform()); },
                   geometry::Rectangle(2, 3, 4, 5)},
        ExtentCase{"RotationBy45DegreesBoundsTheRotatedSquare",
                   [] { return factory().imageModelTransformedBy(modelWithExtent({0, 0, 10, 10}), rotation45()); },
                   geometry::Rectangle(-halfDiagonal, 0, 2 * halfDiagonal, 2 * halfDiagonal)},
        ExtentCase{"CropLargerThanTheInputIsTheCropRectangle",
                   [] { return factory().imageModelCroppedBy(modelWithExtent({0, 0, 10, 10}), {-5, -5, 30, 40}); },
                   geometry::Rectangle(-5, -5, 30, 40)},
        ExtentCase{"ClipOutsideTheInputIsThePathBounds",
                   [] {
                       // The path and the input do not overlap. The expected extent is still the
                       // path's bounds, not an empty intersection.
                       return factory().imageModelClippedBy(modelWithExtent({0, 0, 10, 10}),
                                                            Graphics::BezierPath::fromRectangle({100, 200, 3, 4}));
                   },
                   geometry::Rectangle(100, 200, 3, 4)},
        ExtentCase{"LanczosScaleDropsTheOrigin",
                   [] { return factory().imageModelLanczosScaledBy(modelWithExtent({5, 5, 10, 20}), 0.5f); },
                   geometry::Rectangle(0, 0, 5, 10)},
        ExtentCase{"ColourModelKeepsANegativeOrigin",
                   [] { return factory().imageModelWithAlpha(modelWithExtent({-4, -6, 10, 20}), 0.5f); },
                   geometry::Rectangle(-4, -6, 10, 20)},
        ExtentCase{"PixelModelKeepsANegativeOrigin",
                   [] { return factory().imageModelPixelate(modelWithExtent({-4, -6, 10, 20}), 3); },
                   geometry::Rectangle(-4, -6, 10, 20)},
        ExtentCase{"CompositeIsTheUnionOfItsInputs",
                   [] {
                       // The inputs span x 0 to 10 and 5 to 25, and y 0 to 10 and 5 to 10, so the
                       // union is 25 x 10.
                       return factory().imageModelCompositedOver(modelWithExtent({0, 0, 10, 10}),
                                                                 modelWithExtent({5, 5, 20, 5}),
                                                                 Orbel::Imaging::CompositionModeSourceOver);
                   },
                   geometry::Rectangle(0, 0, 25, 10)},
        ExtentCase{"BlendIgnoresALargerMask",
                   [] {
                       // The second argument is the mask. If it counted, the extent would start at
                       // (-100, -100); the union of the other two gives 25 x 10.
                       return factory().imageModelBlendedWithMask(modelWithExtent({0, 0, 10, 10}),
                                                                  modelWithExtent({-100, -100, 500, 500}),
                                                                  modelWithExtent({5, 5, 20, 5}));
                   },
                   geometry::Rectangle(0, 0, 25, 10)},
        ExtentCase{"DissolveIsTheUnionOfBothSides",
                   [] {
                       // The sides span x 0 to 4 and 2 to 6, and y 0 to 4 and -2 to 2, which joins
                       // to x 0 to 6 and y -2 to 4.
                       return factory().dissolveTransition(modelWithExtent({0, 0, 4, 4}), modelWithExtent({2, -2, 4, 4}),
                                                           0.5f);
                   },
                   geometry::Rectangle(0, -2, 6, 6)},
        ExtentCase{"EmptyDrawingListIsItsCanvas",
                   [] { return factory().imageModelFromDrawingList({}, geometry::Size(720, 480)); },
                   geometry::Rectangle(0, 0, 720, 480)}),
    [](const ::testing::TestParamInfo<ExtentCase>& testParam) { return std::string(testParam.param.name); });

// Compares pointers, not contents: an identity transform, alpha 1, scale 1 and a crop to the
// input's own extent must each return a node other than the input.
TEST(ImageModelFactoryTest, BuildersThatChangeNothingStillMakeANewNode)
{
    const ModelPtr input = modelWithExtent({1, 2, 3, 4});
    EXPECT_NE(factory().imageModelTransformedBy(input, geometry::AffineTransform()), input);
    EXPECT_NE(factory().imageModelWithAlpha(input, 1), input);
    EXPECT_NE(factory().imageModelLanczosScaledBy(input, 1), input);
    EXPECT_NE(factory().imageModelCroppedBy(input, input->extent()), input);
}

TEST(ImageModelFactoryTest, SourcesThatCannotBeMadeAreNull)
{
    EXPECT_FALSE(factory().thumbnailImageModel(Foundation::URL::fromLocalFile(L"/tmp/photo.jpg"), 128));
    EXPECT_FALSE(factory().imageModelFromImageProxy(nullptr));
    EXPECT_FALSE(factory().imageModelFromData(Foundation::Data()));
    // sizeof counts the terminating zero too, so 20 bytes are passed: data that is present but
    // cannot be decoded, unlike the empty data above.
    const char garbage[] = "not an image at all";
    EXPECT_FALSE(factory().imageModelFromData(Foundation::Data(garbage, sizeof garbage)));
}

} // namespace
