/*
 * Fixes two kinds of text the models produce: their descriptions, and the messages of the checks
 * that refuse null inputs. Both tests with tables build models through the shared factory and
 * compare whole strings, so spacing, punctuation and number format count too. Descriptions nest,
 * since a model that describes its input puts the input's own text inside its braces; the dissolve
 * and the drawing list print the input's address instead. The failure messages contain a source
 * name, a line number and the checked expression, so they depend on the position of the checks as
 * well as on their wording.
 */
#include "ImageModelTestSupport.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModel.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Data.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <functional>
#include <sstream>
#include <string>

using namespace Orbel;
using namespace Orbel::Imaging;
using ModelPtr = ImageModelFactory::ImageModelPtr;
using Kinemora::Testing::factory;
using Kinemora::Testing::failedCheckText;

namespace {

// The simplest input, with a description short enough to be repeated inside the expected texts.
// Each call makes a new model, so a test that needs the same address twice has to keep the result.
ModelPtr null1()
{
    return factory().nullImageModelWithSize({1, 1});
}

// Gives the text of the model's pointer as a stream prints it. The form is up to the platform and
// the value changes from run to run, so expected strings are put together from it at run time.
std::string address(const ModelPtr& model)
{
    std::ostringstream text;
    // The cast to a void pointer makes the stream print the address itself, whatever the class
    // pointed to.
    text << static_cast<const void*>(model.get());
    return text.str();
}

// Goes through the factory's methods with small arguments and compares the full description. Some
// classes print their numbers and others print fixed words such as SIZE or COLOR, so for the
// latter a change of argument does not show in the text.
TEST(ImageModelDescriptionTest, EachClassDescribesItselfAndItsInputs)
{
    // One model serves as the input throughout, which lets the dissolve and drawing-list rows name
    // its address in advance.
    const ModelPtr n = null1();
    // Stands in for the five rows of the colour matrix, five numbers each. The description leaves
    // the numbers out, so zeros will do.
    const std::vector<float> row(5, 0.0f);
    // The layout differs from class to class and is kept as it is: brightness and contrast put
    // their numbers before the input, alpha and blur after it. The composition mode appears as its
    // number, so reordering that enumeration would change the text. An empty drawing list leaves
    // nothing in front of the comma.
    const struct {
        ModelPtr model;
        std::string expected;
    } cases[] = {
        {n, "NullImageModel { }"},
        {factory().imageModelFromImage(boost::make_shared<Image>(2, 2)), "BitmapSourceImageModel { BITMAP_SOURCE }"},
        {factory().imageModelWithShape(Graphics::BezierPath(), {1, 1}, Graphics::Color::red()),
         "ConstantShapeImageModel { SHAPE, SIZE, COLOR }"},
        {factory().imageModelWithLinearGradient({0, 0}, {1, 1}, {1, 1}, Graphics::Color::red(),
                                                Graphics::Color::blue()),
         "LinearGradientImageModel { START_POINT, END_POINT, SIZE, GRADIENT_STOPS }"},
        {factory().imageModelWithRadialGradient({0, 0}, 1, 2, {1, 1}, Graphics::Color::red(), Graphics::Color::blue()),
         "RadialGradientImageModel { CENTER_POINT, START_RADIUS, END_RADIUS, SIZE, START_COLOR, END_COLOR }"},
        {factory().imageModelWithGenerator(
             {1, 1}, [](int, int) { return RGBA(0); }, ImageModelCacheSignature()),
         "GeneratedImageModel { }"},
        {factory().imageModelTransformedBy(n, geometry::AffineTransform()),
         "TransformImageModel { NullImageModel { }, TRANSFORM }"},
        {factory().imageModelCroppedBy(n, {0, 0, 1, 1}), "CropImageModel { NullImageModel { } }"},
        {factory().imageModelClippedBy(n, Graphics::BezierPath()), "ClipImageModel { NullImageModel { }, path }"},
        {factory().imageModelLanczosScaledBy(n, 0.5f), "LanczosScaleImageModel { NullImageModel { }, scale=0.5 }"},
        {factory().imageModelColorMultipliedBy(n, 1, 0.5f, 0.25f, 2),
         "ColorAdjustImageModel { NullImageModel { }, red=1, green=0.5, blue=0.25, alpha=2 }"},
        {factory().imageModelBrightnessContrast(n, 0.1f, 1.5f),
         "BrightnessContrastImageModel { 0.1,1.5 NullImageModel { } }"},
        {factory().imageModelMonochrome(n, Graphics::Color::red(), 0.75f),
         "MonochromeImageModel { COLOR, 0.75 NullImageModel { } }"},
        {factory().imageModelGammaAdjust(n, 2.2f), "GammaAdjustImageModel { 2.2 NullImageModel { } }"},
        {factory().imageModelColorMatrix(n, row, row, row, row, row), "ColorMatrixImageModel { NullImageModel { } }"},
        {factory().imageModelWithAlpha(n, 0.5f), "AlphaAdjustImageModel { NullImageModel { }, alpha=0.5 }"},
        {factory().imageModelWithHueAdjustedByAngle(n, 3),
         "HueAdjustImageModel { NullImageModel { }, angle(radians)=3 }"},
        {factory().imageModelPixelOperation(
             n, [](RGBA p, int, int) { return p; }, ImageModelCacheSignature()),
         "PixelOperationImageModel { NullImageModel { } }"},
        {factory().maskInvertedImageModel(n), "MaskInvertedImageModel { NullImageModel { } }"},
        {factory().colorInvertedImageModel(n), "ColorInvertedImageModel { NullImageModel { } }"},
        {factory().imageModelGaussianBlurredByRadius(n, 4), "GaussianImageModel { NullImageModel { }, radius=4 }"},
        {factory().imageModelPixelate(n, 10), "PixelateImageModel { image=NullImageModel { }, scale=10 }"},
        {factory().imageModelCompositedOver(n, n, CompositionModeDestinationIn),
         "CompositeOverImageModel { foreground=NullImageModel { }, background=NullImageModel { }, composition mode=6 "
         "}"},
        {factory().imageModelAddedTo(n, n),
         "CompositeAddImageModel { foreground=NullImageModel { }, background=NullImageModel { } }"},
        {factory().imageModelMultipliedBy(n, n),
         "CompositeMultiplyImageModel { foreground=NullImageModel { }, background=NullImageModel { } }"},
        {factory().dissolveTransition(n, n, 0.25f),
         "DissolveImageModel { " + address(n) + ", " + address(n) + ", weight=0.25 }"},
        {factory().imageModelFromDrawingList({}, {720, 480}), "DrawingListImageModel { , size={720,480} }"},
        {factory().imageModelFromDrawingList({DrawingListEntry(n, {}, {})}, {4, 3}),
         "DrawingListImageModel { " + address(n) + ", size={4,3} }"},
        {factory().imageModelFromSVG(Foundation::Data(), {1, 1}, geometry::AffineTransform()),
         "GraphicImageModel { (graphic) }"},
        {factory().imageModelFromText(Graphics::AttributedString(), {1, 1}, {0, 0}, nullptr),
         "TextImageModel { TEXT }"},
    };
    // The expected text begins with the class name, so a failure identifies its row without a
    // separate trace.
    for (const auto& c : cases)
        EXPECT_EQ(describe(*c.model), c.expected);
}

// The factory takes foreground, mask, background, while the description lists foreground,
// background, mask. Labels and order are both compared, so mixing up the last two arguments is
// noticed.
TEST(ImageModelDescriptionTest, BlendDescribesItsInputsInItsOwnOrder)
{
    // The three inputs are of different classes on purpose. With three null models the nested
    // texts would be equal, and an exchanged pair would go unseen.
    const ModelPtr foreground = factory().imageModelCroppedBy(null1(), {0, 0, 1, 1});
    const ModelPtr mask = null1();
    const ModelPtr background = factory().imageModelWithAlpha(null1(), 1);
    EXPECT_EQ(describe(*factory().imageModelBlendedWithMask(foreground, mask, background)),
              "BlendedImageModel { foreground=CropImageModel { NullImageModel { } }, background=AlphaAdjustImageModel "
              "{ NullImageModel { }, alpha=1 }, mask=NullImageModel { } }");
}

// Passes a null model in each input position in turn and expects the check belonging to that
// position to fail. For methods with several inputs the line and the expression together tell
// which one was refused.
TEST(ImageModelConstructorCheckTest, NullInputsAreRejectedWithTheirLine)
{
    // Fills the positions that are not under test, so that the null one is the only reason for a
    // check to fail.
    const ModelPtr n = null1();
    // A default-constructed shared pointer, which holds null.
    const ModelPtr none;
    // Valid rows for the matrix, so that its null input is what gets reported.
    const std::vector<float> row(5, 0.0f);
    // Adding or removing lines above a check in the model source shifts the numbers expected here,
    // even when behaviour stays the same. The blend rows show the order of its checks: foreground
    // at 1540, background at 1541, mask at 1542, although the mask is the second argument.
    const struct {
        // Wrapped in a function so that the factory is not called while the table is being built;
        // the failure has to happen inside failedCheckText to be turned into text. The lambdas
        // capture by reference, which works because the models and the row are declared before the
        // table and outlive it.
        std::function<void()> make;
        std::string expected;
    } cases[] = {
        {[&] { factory().imageModelTransformedBy(none, geometry::AffineTransform()); },
         "Imaging/ImageModel:647: ASSERT FAILED image_model != NULL"},
        {[&] { factory().imageModelCroppedBy(none, {}); }, "Imaging/ImageModel:692: ASSERT FAILED image_model != NULL"},
        {[&] { factory().imageModelClippedBy(none, Graphics::BezierPath()); },
         "Imaging/ImageModel:737: ASSERT FAILED image_model != NULL"},
        {[&] { factory().imageModelLanczosScaledBy(none, 1); },
         "Imaging/ImageModel:781: ASSERT FAILED image_model != NULL"},
        {[&] { factory().imageModelColorMultipliedBy(none, 1, 1, 1, 1); },
         "Imaging/ImageModel:828: ASSERT FAILED m_image_model != NULL"},
        {[&] { factory().imageModelColorMatrix(none, row, row, row, row, row); },
         "Imaging/ImageModel:1014: ASSERT FAILED m_image_model != NULL"},
        {[&] { factory().imageModelWithAlpha(none, 1); },
         "Imaging/ImageModel:1054: ASSERT FAILED m_image_model != NULL"},
        {[&] { factory().imageModelWithHueAdjustedByAngle(none, 1); },
         "Imaging/ImageModel:1098: ASSERT FAILED m_image_model != NULL"},
        {[&] { factory().maskInvertedImageModel(none); },
         "Imaging/ImageModel:1253: ASSERT FAILED m_image_model != NULL"},
        {[&] { factory().colorInvertedImageModel(none); },
         "Imaging/ImageModel:1290: ASSERT FAILED m_image_model != NULL"},
        {[&] { factory().imageModelGaussianBlurredByRadius(none, 1); },
         "Imaging/ImageModel:1329: ASSERT FAILED m_image_model != NULL"},
        {[&] { factory().imageModelPixelate(none, 1); },
         "Imaging/ImageModel:1368: ASSERT FAILED m_image_model != NULL"},
        {[&] { factory().imageModelCompositedOver(none, n, CompositionModeSourceOver); },
         "Imaging/ImageModel:1410: ASSERT FAILED m_image_model != NULL"},
        {[&] { factory().imageModelCompositedOver(n, none, CompositionModeSourceOver); },
         "Imaging/ImageModel:1411: ASSERT FAILED background_image_model != NULL"},
        {[&] { factory().imageModelAddedTo(none, n); }, "Imaging/ImageModel:1456: ASSERT FAILED m_image_model != NULL"},
        {[&] { factory().imageModelAddedTo(n, none); },
         "Imaging/ImageModel:1457: ASSERT FAILED background_image_model != NULL"},
        {[&] { factory().imageModelMultipliedBy(none, n); },
         "Imaging/ImageModel:1497: ASSERT FAILED m_image_model != NULL"},
        {[&] { factory().imageModelMultipliedBy(n, none); },
         "Imaging/ImageModel:1498: ASSERT FAILED background_image_model != NULL"},
        {[&] { factory().imageModelBlendedWithMask(none, n, n); },
         "Imaging/ImageModel:1540: ASSERT FAILED m_image_model != NULL"},
        {[&] { factory().imageModelBlendedWithMask(n, n, none); },
         "Imaging/ImageModel:1541: ASSERT FAILED background_image_model != NULL"},
        {[&] { factory().imageModelBlendedWithMask(n, none, n); },
         "Imaging/ImageModel:1542: ASSERT FAILED mask_image_model != NULL"},
    };
    // The message is compared in full, so the right check failing on another line counts as a
    // failure too.
    for (const auto& c : cases)
        EXPECT_EQ(failedCheckText(c.make), c.expected);
}

} // namespace
