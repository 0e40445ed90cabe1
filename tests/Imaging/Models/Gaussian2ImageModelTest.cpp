#include "ImageModelTestSupport.h"
#include "PainterTestSupport.h"

#include "Imaging/ConvolutionTestSupport.h"

#include "Imaging/Images/BlurImage.h"
#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModelCacheValue.h"
#include "Imaging/Models/ImageModel_Convolution.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "Support/PixelAssertions.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

using namespace Orbel;
using namespace Orbel::Imaging;
using geometry::Rectangle;
using Kinemora::Testing::factory;
using Kinemora::Testing::imagesNear;
using Kinemora::Testing::makeModel;
using Kinemora::Testing::ModelPtr;
using Kinemora::Testing::pixelNear;
using Kinemora::Testing::solidModel;

namespace {

QImage render(const ModelPtr& model)
{
    return getQImage(Image::imageFromImageModel(model));
}

// An opaque 160 x 110 photo of random pixels, the same for the same seed.
QImage randomPhoto(unsigned int seed)
{
    QImage photo(160, 110, QImage::Format_RGB32);
    std::srand(seed);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(std::rand() % 256, std::rand() % 256, std::rand() % 256));
    }
    return photo;
}

// An opaque black extent whose left half is white: a hard vertical edge at x = origin + width / 2.
ModelPtr hardEdge(const Rectangle& extent)
{
    const Rectangle left(extent.origin.x(), extent.origin.y(), extent.size.width / 2, extent.size.height);
    return factory().imageModelCompositedOver(solidModel(left, Qt::white), solidModel(extent, Qt::black),
                                              CompositionModeSourceOver);
}

TEST(Gaussian2ImageModelTest, HardEdgeSpreadsSymmetricallyAndFlatAreasStayFlat)
{
    const ModelPtr edge = hardEdge(Rectangle(0, 0, 40, 20));
    const QImage blurred = render(factory().imageModelGaussian2BlurredByRadius(edge, 2));
    ASSERT_EQ(blurred.size(), QSize(40, 20));

    for (int y : {0, 10, 19}) {
        // Far from the edge nothing changes; mirrored borders add no dark or light rim.
        EXPECT_TRUE(pixelNear(blurred, 0, y, Qt::white, 0)) << y;
        EXPECT_TRUE(pixelNear(blurred, 5, y, Qt::white, 0)) << y;
        EXPECT_TRUE(pixelNear(blurred, 34, y, Qt::black, 0)) << y;
        EXPECT_TRUE(pixelNear(blurred, 39, y, Qt::black, 0)) << y;
        EXPECT_EQ(qAlpha(blurred.pixel(20, y)), 255);
        // The edge lies between columns 19 and 20: grey levels on either side mirror each other.
        for (int k = 0; k < 4; ++k) {
            const int light = qRed(blurred.pixel(19 - k, y));
            const int dark = qRed(blurred.pixel(20 + k, y));
            EXPECT_NEAR(light + dark, 255, 2) << "k " << k << " y " << y;
            EXPECT_GT(light, dark);
        }
        EXPECT_LT(qRed(blurred.pixel(19, y)), 200);
        EXPECT_GT(qRed(blurred.pixel(20, y)), 55);
        // The edge is vertical, so every row is the same.
        EXPECT_EQ(blurred.pixel(18, y), blurred.pixel(18, 10));
    }
}

TEST(Gaussian2ImageModelTest, BlurLandsOnTheInputsPixelsAtAFractionalOrigin)
{
    // The blurred bitmap is placed at the floored origin, so it lines up with the input's own pixels:
    // the model draws exactly what blurring the input's image gives.
    const Rectangle extent(-7.5f, 3.25f, 30, 16);
    const ModelPtr input = factory().imageModelCompositedOver(solidModel(Rectangle(-2, 6, 5, 4), Qt::red),
                                                              solidModel(extent, Qt::blue), CompositionModeSourceOver);
    const boost::shared_ptr<Image> expected(new Image(31, 17));
    blurImage(Image::imageFromImageModel(input), expected, 1.5f);

    const ModelPtr blurred = factory().imageModelGaussian2BlurredByRadius(input, 1.5f);
    EXPECT_EQ(blurred->extent(), extent);
    EXPECT_TRUE(imagesNear(render(blurred), getQImage(expected), 1));
}

TEST(Gaussian2ImageModelTest, BlurWiderThanHalfTheImageDrawsNothing)
{
    // Sigma 4 makes a one-row kernel 11 pixels wide, which needs an image at least 22 pixels wide.
    const struct {
        int width;
        bool drawn;
    } cases[] = {{10, false}, {21, false}, {22, true}, {40, true}};
    for (const auto& c : cases) {
        const QImage blurred =
            render(factory().imageModelGaussian2BlurredByRadius(hardEdge(Rectangle(0, 0, float(c.width), 6)), 4));
        ASSERT_EQ(blurred.size(), QSize(c.width, 6));
        bool anyPixel = false;
        for (int y = 0; y < blurred.height(); ++y)
            for (int x = 0; x < blurred.width(); ++x)
                anyPixel = anyPixel || blurred.pixel(x, y) != 0u;
        EXPECT_EQ(anyPixel, c.drawn) << c.width;
        if (c.drawn) {
            EXPECT_TRUE(pixelNear(blurred, 0, 3, Qt::white, 0)) << c.width;
        }
    }
}

TEST(Gaussian2ImageModelTest, SignatureHoldsTheRadiusWithinATenthOfItself)
{
    const ModelPtr input = factory().imageModelWithShape(Graphics::BezierPath::fromRectangle({0, 0, 4, 4}), {10, 10},
                                                         Graphics::Color::red());
    const auto signatureFor = [&](float radius) {
        return factory().imageModelGaussian2BlurredByRadius(input, radius)->cacheSignature();
    };
    ImageModelCacheSignature expected = input->cacheSignature();
    expected.append(ImageModelCacheFloatValue::create(3.0f, 0.1f));
    EXPECT_TRUE(expected.compare(signatureFor(3.0f)));
    // The tolerance is relative: 3.25 and 2.75 lie within a tenth of 3, 3.4 and 2.6 do not.
    EXPECT_TRUE(signatureFor(3.0f).compare(signatureFor(3.25f)));
    EXPECT_TRUE(signatureFor(3.0f).compare(signatureFor(2.75f)));
    EXPECT_FALSE(signatureFor(3.0f).compare(signatureFor(3.4f)));
    EXPECT_FALSE(signatureFor(3.0f).compare(signatureFor(2.6f)));
    EXPECT_FALSE(signatureFor(3.0f).compare(input->cacheSignature()));
}

TEST(Gaussian2ImageModelTest, DescriptionNamesTheRadiusThenTheInput)
{
    const ModelPtr input = factory().nullImageModelWithSize({4, 4});
    EXPECT_EQ(describe(*factory().imageModelGaussian2BlurredByRadius(input, 2.5f)),
              "Gaussian2ImageModel { 2.5 " + describe(*input) + " }");
}

} // namespace

// A loaded opaque bitmap is blurred where it lies; the result is byte for byte that of the same pixels
// drawn first (the input as a model with no bitmap of its own), and the bitmap is left as it was.
TEST(Gaussian2ImageModelTest, AnOpaqueBitmapBlursAsItsDrawnCopyDoes)
{
    QImage photo(37, 23, QImage::Format_RGB32);
    std::srand(5);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(std::rand() % 256, std::rand() % 256, std::rand() % 256));
    }
    const QImage untouched = photo.copy();
    const ModelPtr bitmap = factory().imageModelFromImage(makeImage(photo));
    ASSERT_TRUE(bitmap->bitmapSource());
    // An identity transform hides the bitmap: the blur draws its input first.
    const ModelPtr drawn = factory().imageModelTransformedBy(bitmap, geometry::AffineTransform());
    ASSERT_FALSE(drawn->bitmapSource());
    for (const float radius : {0.8f, 2.0f, 4.5f}) {
        SCOPED_TRACE(radius);
        const QImage direct = render(factory().imageModelGaussian2BlurredByRadius(bitmap, radius));
        const QImage reference = render(factory().imageModelGaussian2BlurredByRadius(drawn, radius));
        ASSERT_EQ(direct.size(), reference.size());
        EXPECT_EQ(direct, reference);
    }
    EXPECT_EQ(photo, untouched);
}

// Only the part of the photo a frame shows is blurred; the frame is byte for byte the one drawn from the
// blur of the whole photo, whatever the frame's zoom, turn and place (also at the photo's edges).
TEST(Gaussian2ImageModelTest, AFrameOfPartOfThePhotoIsTheFrameOfTheWholeBlur)
{
    const QImage photo = randomPhoto(11);
    const ModelPtr bitmap = factory().imageModelFromImage(makeImage(photo));
    const struct {
        const char* name;
        double scale;
        double degrees;
        double x;
        double y;
    } placements[] = {
        {"shrunk, inside", 0.7, 0, -20, -15},
        {"enlarged, inside", 1.8, 0, -90, -60},
        {"turned", 1.1, 17, -40, -70},
        {"at the top left corner", 1.3, 0, 0, 0},
        {"at the bottom right corner", 1.2, 0, -130, -90},
        {"the whole photo", 0.4, 0, 2, 3},
    };
    for (const float radius : {0.6f, 2.5f}) {
        ConvolutionKernel kernel;
        kernel.kernelSeparableGaussianWithSigma(radius);
        Kinemora::Testing::PixelGrid pixels(160, 110);
        for (int y = 0; y < 110; ++y)
            std::memcpy(pixels.data() + y * pixels.row_bytes, photo.constScanLine(y), 160 * 4);
        const Kinemora::Testing::PixelGrid whole =
            Kinemora::Testing::referenceSeparable(pixels, kernel.weights(), kernel.width(), kernel.divisor());
        QImage wholeImage(160, 110, QImage::Format_ARGB32);
        for (int y = 0; y < 110; ++y)
            std::memcpy(wholeImage.scanLine(y), whole.data() + y * whole.row_bytes, 160 * 4);
        const ModelPtr wholeBlur = factory().imageModelFromImage(makeImage(wholeImage));
        const ModelPtr partBlur = factory().imageModelGaussian2BlurredByRadius(bitmap, radius);
        for (const auto& placement : placements) {
            SCOPED_TRACE(std::string(placement.name) + ", radius " + std::to_string(radius));
            geometry::AffineTransform transform;
            transform.translate(placement.x, placement.y, 0);
            transform.rotate(placement.degrees, 0, 0, 1);
            transform.scale(placement.scale, placement.scale, 1);
            const Rectangle frame(0, 0, 64, 36);
            const auto frameOf = [&](const ModelPtr& model) {
                return render(
                    factory().imageModelCroppedBy(factory().imageModelTransformedBy(model, transform), frame));
            };
            const QImage expected = frameOf(wholeBlur);
            ASSERT_EQ(expected.size(), QSize(64, 36));
            EXPECT_TRUE(imagesNear(frameOf(partBlur), expected, 0));
        }
    }
}

// The blur for shrinking folds into a shrinking drawing's resampling, within a level of the blurred copy
// drawn; drawings it cannot fold into (enlarged, turned) draw the copy, byte for byte. Its signature
// tells it from the copy's.
TEST(Gaussian2ImageModelTest, ABlurForShrinkingDrawsWithinALevelOfTheBlurredCopy)
{
    const QImage photo = randomPhoto(13);
    const ModelPtr bitmap = factory().imageModelFromImage(makeImage(photo));
    const struct {
        const char* name;
        double scale;
        double degrees;
        int tolerance;
    } placements[] = {
        {"shrunk", 0.7, 0, 1},
        {"shrunk to under half", 0.45, 0, 1},
        {"enlarged", 1.8, 0, 0},
        // Folded at the photo's size (too light a blur to shrink it upright first), then turned.
        {"turned", 0.8, 17, 1},
    };
    for (const float radius : {0.9f, 2.2f}) {
        const ModelPtr copy = factory().imageModelGaussian2BlurredByRadius(bitmap, radius);
        const ModelPtr folded = factory().imageModelGaussian2BlurredForShrinking(bitmap, radius);
        for (const auto& placement : placements) {
            SCOPED_TRACE(std::string(placement.name) + ", radius " + std::to_string(radius));
            geometry::AffineTransform transform;
            transform.translate(-3.4, -2.6, 0);
            transform.rotate(placement.degrees, 0, 0, 1);
            transform.scale(placement.scale, placement.scale, 1);
            const auto frameOf = [&](const ModelPtr& model) {
                return render(factory().imageModelCroppedBy(factory().imageModelTransformedBy(model, transform),
                                                            Rectangle(0, 0, 64, 36)));
            };
            const QImage expected = frameOf(copy);
            ASSERT_EQ(expected.size(), QSize(64, 36));
            EXPECT_TRUE(imagesNear(frameOf(folded), expected, placement.tolerance));
        }
        EXPECT_TRUE(folded->cacheSignature().compare(
            factory().imageModelGaussian2BlurredForShrinking(bitmap, radius)->cacheSignature()));
        EXPECT_FALSE(folded->cacheSignature().compare(copy->cacheSignature()));
    }
}
