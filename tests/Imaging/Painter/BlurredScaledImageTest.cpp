// The blur folded into the smooth drawing of an opaque image against blurring a copy and drawing that,
// and the drawings it leaves to the copy.
#include "Imaging/Painter/BlurredScaledImage.h"

#include "BlurFixtures.h"

#include "Imaging/Models/ImageModel_Convolution.h"
#include "Imaging/Painter/ScaledOpaqueImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using BlurFixtures::blurredCopy;
using BlurFixtures::noisePhoto;
using Orbel::Imaging::ConvolutionKernel;
using Orbel::Imaging::convolveSeparable;
using Orbel::Imaging::drawBlurredScaledOpaqueImage;
using Orbel::Imaging::drawScaledOpaqueImage;

QImage canvasOf(int width, int height, QImage::Format format = QImage::Format_ARGB32)
{
    QImage canvas(width, height, format);
    canvas.fill(QColor(30, 60, 90, 100));
    return canvas;
}

std::vector<int> gaussianWeights(double sigma)
{
    ConvolutionKernel kernel;
    kernel.kernelSeparableGaussianWithSigma(sigma);
    return std::vector<int>(kernel.weights(), kernel.weights() + kernel.width());
}

struct Differences {
    int largest = 0;
    double differing = 0; // share of the colour channels that differ at all
};

Differences differencesOf(const QImage& ours, const QImage& theirs)
{
    Differences result;
    long long differing = 0;
    for (int y = 0; y < ours.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(ours.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(theirs.constScanLine(y));
        for (int x = 0; x < ours.width(); ++x) {
            for (const int d : {qRed(a[x]) - qRed(b[x]), qGreen(a[x]) - qGreen(b[x]), qBlue(a[x]) - qBlue(b[x])}) {
                result.largest = std::max(result.largest, std::abs(d));
                differing += d != 0;
            }
            result.largest = std::max(result.largest, std::abs(qAlpha(a[x]) - qAlpha(b[x])));
        }
    }
    result.differing = double(differing) / (3.0 * ours.width() * ours.height());
    return result;
}

} // namespace

TEST(BlurredScaledImage, DrawsAsTheBlurredCopyWithinOneLevel)
{
    // Moves by fractions, the context's vertical mirror, both mirrors, the photo's edges (where the blur
    // mirrors), a source rectangle whose edges the area reaches (reads kept inside it, the blur reading
    // beyond), a shrink by a whole factor, kernels of 3 to 15 taps, and an odd number of rows (rows are
    // sampled across two at a time, the last one here alone).
    const struct {
        std::string name;
        QTransform transform;
        QRect sourceBounds;
        QRect area;
        double sigma;
    } cases[] = {
        {"shrunk", QTransform(0.64, 0, 0, 0.64, 3.3, 2.7), QRect(0, 0, 300, 200), QRect(4, 3, 179, 120), 0.8},
        {"an odd number of rows", QTransform(0.64, 0, 0, 0.64, 3.3, 2.7), QRect(0, 0, 300, 200), QRect(4, 3, 179, 119),
         0.8},
        {"shrunk and mirrored", QTransform(0.6257, 0, 0, -0.6257, 1.25, 127.4), QRect(0, 0, 300, 200),
         QRect(2, 3, 180, 120), 1.5},
        {"mirrored both ways", QTransform(-0.8, 0, 0, -0.9, 241.7, 180.2), QRect(0, 0, 300, 200), QRect(2, 1, 228, 168),
         2.5},
        {"the whole photo, to its edges", QTransform(0.4, 0, 0, 0.4, 0, 0), QRect(0, 0, 300, 200), QRect(0, 0, 120, 80),
         1.2},
        {"edges of the source rectangle", QTransform(0.9, 0, 0, 0.9, -36, -27), QRect(40, 30, 100, 80),
         QRect(0, 0, 90, 72), 1.0},
        {"half size", QTransform(0.5, 0, 0, 0.5, 0, 0), QRect(0, 0, 300, 200), QRect(10, 10, 130, 80), 0.6},
        {"a wide kernel", QTransform(0.7, 0, 0, 0.7, -5, -3), QRect(0, 0, 300, 200), QRect(0, 0, 200, 130), 6.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
            const QImage photo = noisePhoto(300, 200, format);
            QImage theirs = canvasOf(240, 180);
            QImage ours = theirs.copy();
            ASSERT_TRUE(
                drawScaledOpaqueImage(theirs, c.area, blurredCopy(photo, c.sigma), c.sourceBounds, c.transform));
            ASSERT_TRUE(drawBlurredScaledOpaqueImage(ours, c.area, photo, c.sourceBounds, c.transform,
                                                     gaussianWeights(c.sigma)));
            // Within a level everywhere, and off by one only where the copy's roundings after each pass land
            // on the other side (about a fifth of the channels): a bias of half a level would move half.
            const Differences inside = differencesOf(ours.copy(c.area), theirs.copy(c.area));
            EXPECT_LE(inside.largest, 1);
            EXPECT_LT(inside.differing, 0.3);
            // Outside the area nothing changes.
            QImage outsideOurs = ours;
            QImage outsideTheirs = theirs;
            for (QImage* image : {&outsideOurs, &outsideTheirs})
                image->fill(Qt::black);
            for (int y = 0; y < ours.height(); ++y)
                for (int x = 0; x < ours.width(); ++x)
                    if (!c.area.contains(x, y)) {
                        outsideOurs.setPixel(x, y, ours.pixel(x, y));
                        outsideTheirs.setPixel(x, y, theirs.pixel(x, y));
                    }
            EXPECT_EQ(outsideOurs, outsideTheirs);
        }
    }
}

TEST(BlurredScaledImage, FlatAreasStayFlat)
{
    QImage flat(200, 120, QImage::Format_RGB32);
    flat.fill(QColor(201, 7, 128));
    QImage canvas = canvasOf(100, 60);
    ASSERT_TRUE(drawBlurredScaledOpaqueImage(canvas, canvas.rect(), flat, flat.rect(),
                                             QTransform(0.53, 0, 0, -0.53, -0.7, 62.1), gaussianWeights(1.3)));
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            ASSERT_EQ(canvas.pixel(x, y), qRgb(201, 7, 128)) << x << ", " << y;
}

TEST(BlurredScaledImage, DrawsRowsWhereOneSourcePixelHoldsTheWholeWeight)
{
    // At half size moved by a quarter pixel every destination pixel's centre falls on a source pixel's, and a
    // kernel whose ends weigh next to nothing leaves that pixel the whole weight of its row and column:
    // drawn as the photo drawn smoothly.
    const QImage photo = noisePhoto(300, 200, QImage::Format_RGB32);
    const QTransform half(0.5, 0, 0, 0.5, 0.25, 0.25);
    const QRect area(1, 1, 147, 97);
    QImage theirs = canvasOf(240, 180);
    QImage ours = theirs.copy();
    ASSERT_TRUE(drawScaledOpaqueImage(theirs, area, photo, photo.rect(), half));
    ASSERT_TRUE(drawBlurredScaledOpaqueImage(ours, area, photo, photo.rect(), half, {1, 1 << 24, 1}));
    EXPECT_EQ(differencesOf(ours.copy(area), theirs.copy(area)).largest, 0);
}

TEST(BlurredScaledImage, LeavesWhatItCannotFoldToTheBlurredCopy)
{
    const QTransform shrink(0.64, 0, 0, 0.64, 3.3, 2.7);
    const QRect area(4, 3, 179, 120);
    const struct {
        std::string name;
        QTransform transform;
        std::vector<int> kernel;
        QImage::Format destination;
        bool translucent;
        QSize photo;
    } cases[] = {
        {"an enlargement (blurring the copy costs less)",
         QTransform(1.3, 0, 0, 0.6, 0, 0),
         gaussianWeights(1),
         QImage::Format_ARGB32,
         false,
         {300, 200}},
        {"a rotation",
         QTransform().rotate(10).scale(0.6, 0.6),
         gaussianWeights(1),
         QImage::Format_ARGB32,
         false,
         {300, 200}},
        {"a premultiplied destination",
         shrink,
         gaussianWeights(1),
         QImage::Format_ARGB32_Premultiplied,
         false,
         {300, 200}},
        {"a translucent pixel read", shrink, gaussianWeights(1), QImage::Format_ARGB32, true, {300, 200}},
        {"a negative weight", shrink, {-1, 6, -1}, QImage::Format_ARGB32, false, {300, 200}},
        {"an even number of weights", shrink, {1, 2, 2, 1}, QImage::Format_ARGB32, false, {300, 200}},
        {"no weight", shrink, {0, 0, 0}, QImage::Format_ARGB32, false, {300, 200}},
        {"taps spanning more than 16 pixels", shrink, gaussianWeights(8), QImage::Format_ARGB32, false, {300, 200}},
        {"taps spanning more than the photo",
         QTransform(0.9, 0, 0, 0.9, 0, 0),
         gaussianWeights(4),
         QImage::Format_ARGB32,
         false,
         {300, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage photo = noisePhoto(c.photo.width(), c.photo.height(), QImage::Format_ARGB32);
        if (c.translucent)
            photo.setPixel(150, 100, qRgba(10, 20, 30, 254));
        QImage canvas = canvasOf(240, 180, c.destination);
        const QImage before = canvas.copy();
        const QRect drawn = c.photo.height() < 20 ? QRect(0, 0, 200, 8) : area;
        EXPECT_FALSE(drawBlurredScaledOpaqueImage(canvas, drawn, photo, photo.rect(), c.transform, c.kernel));
        EXPECT_EQ(canvas, before);
    }
}

// Asked for some rows only, both drawings write exactly those of the area, as the whole drawing writes them,
// and leave every other pixel as it was: runs across the area's edges, single rows between wide gaps (rows
// weighed in pairs that are not neighbours), mirrored upside down (source rows read going up).
TEST(BlurredScaledImage, RowsAskedForAreWrittenAsTheWholeDrawingWritesThemAndNoOthers)
{
    using Orbel::Imaging::LineRun;
    const QImage photo = noisePhoto(300, 200, QImage::Format_RGB32);
    const QRect area(3, 5, 131, 83);
    const std::vector<int> kernel = gaussianWeights(1.1);
    const std::vector<std::vector<LineRun>> runsCases = {
        {{0, 9}, {20, 21}, {40, 43}, {86, 200}},
        {{6, 7}, {9, 10}, {30, 31}, {87, 88}},
        {},
    };
    for (const QTransform& toDevice :
         {QTransform(0.43, 0, 0, 0.41, 2.6, 4.3), QTransform(0.43, 0, 0, -0.41, 2.6, 88.5)}) {
        for (const bool blurred : {false, true}) {
            for (const std::vector<LineRun>& runs : runsCases) {
                SCOPED_TRACE(std::string(blurred ? "blurred" : "plain") + ", " + std::to_string(runs.size())
                             + " runs, m22 " + std::to_string(toDevice.m22()));
                const auto draw = [&](QImage& canvas, const std::vector<LineRun>* rows) {
                    return blurred
                        ? drawBlurredScaledOpaqueImage(canvas, area, photo, photo.rect(), toDevice, kernel, rows)
                        : drawScaledOpaqueImage(canvas, area, photo, photo.rect(), toDevice, rows);
                };
                const QImage before = canvasOf(150, 100);
                QImage whole = before.copy();
                QImage some = before.copy();
                ASSERT_TRUE(draw(whole, nullptr));
                ASSERT_TRUE(draw(some, &runs));
                for (int y = 0; y < before.height(); ++y) {
                    const bool asked = std::any_of(runs.begin(), runs.end(),
                                                   [y](const LineRun& run) { return run.first <= y && y < run.end; });
                    for (int x = 0; x < before.width(); ++x) {
                        const QRgb expected = asked && area.contains(x, y) ? whole.pixel(x, y) : before.pixel(x, y);
                        ASSERT_EQ(some.pixel(x, y), expected) << x << ", " << y;
                    }
                }
            }
        }
    }
}
