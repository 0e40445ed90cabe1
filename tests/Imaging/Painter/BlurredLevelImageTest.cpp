// The blurred shrink of a large photo drawn from a kept level against the exact folded drawing, the levels
// it makes, and the drawings it refuses or leaves to the exact one.
#include "Imaging/Painter/BlurredLevelImage.h"

#include "Imaging/Models/ImageModel_Convolution.h"
#include "Imaging/Painter/BlurredLevelCache.h"
#include "Imaging/Painter/BlurredScaledImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Orbel::Imaging::BlurredLevelCache;
using Orbel::Imaging::drawBlurredScaledOpaqueImage;
using Orbel::Imaging::drawBlurredScaledOpaqueImageFromLevel;

// The whole photo takes 1400 x 900 x 4 bytes, about 5 MB, so the few shrunk levels of a test fit
// together and none is dropped for room while builds are counted.
constexpr std::size_t kLevelTestBytes = std::size_t(64) << 20;

// A photo as a camera gives it, a little over a megapixel: smooth colour fields, fine detail and a little
// noise.
QImage levelCameraPhoto(QImage::Format format = QImage::Format_RGB32)
{
    QImage photo(1400, 900, format);
    std::uint32_t noise = 2654435761u;
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            noise = noise * 1664525u + 1013904223u;
            // The top four bits, 0 to 15, become -8 to 7. One jitter is shared by the three
            // channels of a pixel, and the sequence starts anew in each call, so two photos of one
            // format are equal.
            const int jitter = int(noise >> 28) - 8;
            const double fx = x / 1400.0;
            const double fy = y / 900.0;
            const double wave = std::sin(fx * 9) * std::cos(fy * 7);
            const int red = int(128 + 90 * wave + 30 * fx) + jitter;
            const int green = int(100 + 80 * fy + 40 * std::sin(fx * 31 + fy * 17)) + jitter;
            const int blue = int(140 - 70 * wave + ((x / 16 + y / 16) % 2) * 12) + jitter;
            row[x] = qRgb(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
        }
    }
    return photo;
}

std::vector<int> levelGaussianWeights(double sigma)
{
    Orbel::Imaging::ConvolutionKernel kernel;
    kernel.kernelSeparableGaussianWithSigma(sigma);
    // Copies the weights out, since the kernel that holds them ends with this function.
    return std::vector<int>(kernel.weights(), kernel.weights() + kernel.width());
}

QImage levelCanvasOf(int width, int height, QImage::Format format = QImage::Format_ARGB32)
{
    QImage canvas(width, height, format);
    // The fill is translucent, so a pixel that only one of two drawings covers with the opaque
    // photo differs in alpha as well, and shows in the largest difference.
    canvas.fill(QColor(30, 60, 90, 100));
    return canvas;
}

// The largest difference includes alpha; the PSNR is of the colour channels only.
struct LevelDifference {
    int largest = 0;
    double psnr = 0;
};

// The colour channels of the area, as CompareReferenceFrames compares frames.
LevelDifference levelDifferenceOf(const QImage& ours, const QImage& theirs, const QRect& area)
{
    LevelDifference result;
    double squares = 0;
    // QRect's bottom and right are the last row and column inside, hence the <=. The area has to
    // lie within both images, as the rows are read without a check.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(ours.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(theirs.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            for (const int d : {qRed(a[x]) - qRed(b[x]), qGreen(a[x]) - qGreen(b[x]), qBlue(a[x]) - qBlue(b[x])}) {
                result.largest = std::max(result.largest, std::abs(d));
                squares += double(d) * d;
            }
            result.largest = std::max(result.largest, std::abs(qAlpha(a[x]) - qAlpha(b[x])));
        }
    }
    // Three samples a pixel. Were each channel off by one, squares would equal samples and the
    // PSNR be 10 * log10(65025), about 48.1.
    const double samples = 3.0 * area.width() * area.height();
    // Equal drawings would divide by zero; 1000 stands for them and passes any bound used here.
    result.psnr = squares > 0 ? 10 * std::log10(255.0 * 255.0 * samples / squares) : 1000;
    return result;
}

double levelScaleOfStep(int step)
{
    // Step 0 is the full size, and each kBlurredLevelStepsPerOctave steps halve it. Taken from the
    // constant, the cases named after levels follow a change of it.
    return std::exp2(-double(step) / Orbel::Imaging::kBlurredLevelStepsPerOctave);
}

} // namespace

TEST(BlurredLevelImage, DrawsWithinTheMoviesBoundOfTheExactDrawingAtScalesBetweenLevels)
{
    // The export's blur for each shrink (half a photo pixel per pixel of shrink), moved by fractions of a
    // pixel; the context's vertical mirror.
    const struct {
        std::string name;
        double columnScale;
        double rowScale;
    } cases[] = {
        {"on a level", levelScaleOfStep(3), levelScaleOfStep(3)},
        {"just above the next level", levelScaleOfStep(4) * 1.0001, levelScaleOfStep(4) * 1.0001},
        {"between levels", 0.64, 0.64},
        {"mirrored", 0.71, -0.71},
        {"shrunk more across than down", 0.47, 0.58},
        {"under a third", 0.3, 0.3},
    };
    const QImage photo = levelCameraPhoto();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A negative row scale turns the photo upwards from its offset: at -0.71 its 900 rows run
        // from y = 650.6 up to 11.6, so they still cross the canvas.
        const QTransform toDevice(c.columnScale, 0, 0, c.rowScale, -3.3, c.rowScale < 0 ? 650.6 : -2.45);
        // Trimmed to pixels the photo covers whole, leaving its soft edges out. At 0.3 it spans
        // -3.3 to 416.7 across, and the area keeps columns 0 to 414.
        const QRect area =
            QRect(0, 0, 700, 520) & toDevice.mapRect(QRectF(photo.rect())).toRect().adjusted(1, 1, -2, -2);
        // The scale may be negative, a sigma may not. Where the two scales differ, the column's
        // sets the blur: 0.47 gives a sigma of about 1.06.
        const std::vector<int> kernel = levelGaussianWeights(0.5 / std::abs(c.columnScale));
        QImage exact = levelCanvasOf(700, 520);
        QImage ours = exact.copy();
        ASSERT_TRUE(drawBlurredScaledOpaqueImage(exact, area, photo, photo.rect(), toDevice, kernel));
        BlurredLevelCache levels(kLevelTestBytes);
        // Both drawings have to succeed before they are compared: two untouched canvases would
        // agree perfectly.
        ASSERT_TRUE(drawBlurredScaledOpaqueImageFromLevel(ours, area, photo, photo.rect(), toDevice, kernel, levels));
        // Without a build the exact drawing would have been compared with itself.
        EXPECT_EQ(levels.builds(), 1u);
        const LevelDifference difference = levelDifferenceOf(ours, exact, area);
        // 50 dB allows a mean square error of about 0.65, less than one level on average; the
        // bound of 12 below catches single pixels that the mean would hide.
        EXPECT_GE(difference.psnr, 50.0);
        EXPECT_LE(difference.largest, 12);
        // Nothing outside the area is written.
        EXPECT_EQ(ours.copy(0, 0, 700, area.top()), exact.copy(0, 0, 700, area.top()));
    }
}

TEST(BlurredLevelImage, FramesAtNearbyScalesShareOneLevelAndFarOnesMakeTheirOwn)
{
    const QImage photo = levelCameraPhoto();
    BlurredLevelCache levels(kLevelTestBytes);
    // The frames are drawn over one another, as only the return values and the cache's counts
    // matter here.
    QImage canvas = levelCanvasOf(600, 400);
    const std::vector<int> kernel = levelGaussianWeights(0.8);
    // A pan and zoom's frames: scales a hair apart, the kernel's weights a little different each time.
    for (const double scale : {0.640, 0.642, 0.645})
        ASSERT_TRUE(drawBlurredScaledOpaqueImageFromLevel(canvas, canvas.rect(), photo, photo.rect(),
                                                          QTransform(scale, 0, 0, scale, -1.5, -0.5),
                                                          levelGaussianWeights(0.5 / scale), levels));
    // The sigmas run from about 0.781 down to 0.775, so weights this close have to find the level
    // the first frame made.
    EXPECT_EQ(levels.builds(), 1u);
    // Past the level's scale, and another kernel, each a level of its own.
    ASSERT_TRUE(drawBlurredScaledOpaqueImageFromLevel(canvas, canvas.rect(), photo, photo.rect(),
                                                      QTransform(0.66, 0, 0, 0.66, 0, 0), kernel, levels));
    // Same photo and scale as the call before; only the kernel differs, so it has to be part of
    // what tells levels apart.
    ASSERT_TRUE(drawBlurredScaledOpaqueImageFromLevel(canvas, canvas.rect(), photo, photo.rect(),
                                                      QTransform(0.66, 0, 0, 0.66, 0, 0), levelGaussianWeights(2),
                                                      levels));
    EXPECT_EQ(levels.builds(), 3u);
    // As many kept as built: no level replaced or pushed out another.
    EXPECT_EQ(levels.levelCount(), 3u);
}

TEST(BlurredLevelImage, RefusesWhatTheExactDrawingRefusesAndMakesNoLevel)
{
    const QTransform shrink(0.64, 0, 0, 0.64, 3.3, 2.7);
    // Starts at the first pixel covered whole, the photo's corner being at 3.3, 2.7. The
    // translucent pixel set below, 150, 100, lands at 99.3, 66.7, inside the area, so the drawing
    // has to read it.
    const QRect area(4, 3, 300, 200);
    const struct {
        std::string name;
        QTransform transform;
        std::vector<int> kernel;
        QImage::Format destination;
        bool translucent;
    } cases[] = {
        {"an enlargement", QTransform(1.3, 0, 0, 0.6, 0, 0), levelGaussianWeights(1), QImage::Format_ARGB32, false},
        {"a rotation", QTransform().rotate(10).scale(0.6, 0.6), levelGaussianWeights(1), QImage::Format_ARGB32, false},
        {"a premultiplied destination", shrink, levelGaussianWeights(1), QImage::Format_ARGB32_Premultiplied, false},
        {"a translucent pixel read", shrink, levelGaussianWeights(1), QImage::Format_ARGB32, true},
        {"a negative weight", shrink, {-1, 6, -1}, QImage::Format_ARGB32, false},
        {"an even number of weights", shrink, {1, 2, 2, 1}, QImage::Format_ARGB32, false},
        {"no weight", shrink, {0, 0, 0}, QImage::Format_ARGB32, false},
        {"taps spanning more than 16 pixels", shrink, levelGaussianWeights(8), QImage::Format_ARGB32, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new photo for each case, so the translucent pixel does not carry over. It needs
        // ARGB32, as RGB32 keeps no alpha.
        QImage photo = levelCameraPhoto(QImage::Format_ARGB32);
        if (c.translucent)
            photo.setPixel(150, 100, qRgba(10, 20, 30, 254));
        QImage canvas = levelCanvasOf(400, 300, c.destination);
        const QImage before = canvas.copy();
        BlurredLevelCache levels(kLevelTestBytes);
        // Null images compare equal, so without this the check for an unchanged canvas could pass
        // on nothing.
        EXPECT_FALSE(canvas.isNull());
        EXPECT_FALSE(
            drawBlurredScaledOpaqueImageFromLevel(canvas, area, photo, photo.rect(), c.transform, c.kernel, levels));
        EXPECT_EQ(canvas, before);
        // The refusal has to come before the cache is asked, or a failed level would be counted
        // and kept.
        EXPECT_EQ(levels.builds(), 0u);
    }
}

TEST(BlurredLevelImage, DrawsSmallPhotosLightShrinksAndPhotosWithoutALevelExactly)
{
    const QTransform shrink(0.64, 0, 0, 0.64, 3.3, 2.7);
    const std::vector<int> kernel = levelGaussianWeights(0.8);
    // A photo under a megapixel; a shrink lighter than the first level's; a translucent pixel outside what
    // is drawn, so that no level of the whole photo can be made.
    QImage translucent = levelCameraPhoto(QImage::Format_ARGB32);
    // Lands near x = 893, far right of the 400-pixel canvas: the exact drawing does not read it,
    // but a level of the whole photo would.
    translucent.setPixel(1390, 890, qRgba(10, 20, 30, 254));
    // The small photo has 900,000 pixels. The light shrink is light across only, 0.78 against 0.6
    // down, and that is enough to go without a level. A failed attempt counts as a build, hence
    // the 1.
    const struct {
        std::string name;
        QImage photo;
        QTransform transform;
        std::size_t builds;
    } cases[] = {
        {"small", levelCameraPhoto().copy(0, 0, 1000, 900), shrink, 0},
        {"a light shrink", levelCameraPhoto(), QTransform(0.78, 0, 0, 0.6, 3.3, 2.7), 0},
        {"no level", translucent, shrink, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage exact = levelCanvasOf(400, 300);
        QImage ours = exact.copy();
        // One cache serves both rounds of a case, so the second meets what the first left there.
        BlurredLevelCache levels(kLevelTestBytes);
        ASSERT_TRUE(drawBlurredScaledOpaqueImage(exact, exact.rect(), c.photo, c.photo.rect(), c.transform, kernel));
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(drawBlurredScaledOpaqueImageFromLevel(ours, ours.rect(), c.photo, c.photo.rect(), c.transform,
                                                              kernel, levels));
        // Equal to the pixel, with no tolerance, since no level comes between; the second round
        // must also leave the first one's pixels as they are.
        EXPECT_EQ(ours, exact);
        // A level that cannot be made is not tried again.
        EXPECT_EQ(levels.builds(), c.builds);
    }
}
