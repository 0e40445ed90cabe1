// Images placed pixel for pixel, written by rows, against the raster engine's own drawing of them: the same
// words over any destination, and the drawings it leaves to the engine.
#include "Imaging/Painter/PixelAlignedImage.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using Orbel::Imaging::drawPixelAlignedImage;

// Chooses the alphas that alignedTestImage() writes. The choice decides what can be asked of a
// drawing: the tests want equal words for opaque pictures on straight targets and allow one level
// of difference for translucent ones.
enum class Alphas { Any, OpaqueOrClear, Opaque };

// Alphas from clear to opaque with opaque runs among them, only opaque and clear, or opaque throughout, and
// colours within or past the alpha (a straight image holds any colour; a premultiplied one only colours
// within its alpha).
QImage alignedTestImage(int width, int height, QImage::Format format, unsigned seed, Alphas alphas)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The noise depends on nothing but x, y and the seed, its products wrapping as
            // unsigned arithmetic does. A picture of seed 1 and a canvas of seed 2 therefore
            // differ from each other but are the same on every run.
            const unsigned noise = (unsigned(x) * 2654435761u) ^ (unsigned(y) * 40503u) ^ (seed * 2246822519u);
            // The condition takes in both sides of the ||. Opaque runs are seven pixels long and
            // shift from row to row: in row 0, x 0 to 6 and 21 to 27 are opaque, and 7 to 20 take
            // their alpha from the noise.
            int alpha = alphas == Alphas::Opaque || (x / 7 + y) % 3 == 0 ? 255 : int((noise >> 5) & 255);
            // Splits at 128, so the opaque runs stay and the noisy pixels fall to either side.
            if (alphas == Alphas::OpaqueOrClear)
                alpha = alpha < 128 ? 0 : 255;
            row[x] = qRgba(int((noise >> 9) & 255), int((noise >> 17) & 255), int((x * 5 + y) & 255), alpha);
        }
    }
    // Converting last gives each format colours it can hold: premultiplying brings them within the
    // alpha, and RGB32 drops the alpha, so such a picture is opaque whatever `alphas` says.
    return image.convertToFormat(format);
}

// One placement for both drawings. The source rectangle serves as the target rectangle too, so the
// transform alone moves or turns the picture.
struct AlignedPlacement {
    std::string name;
    QTransform transform;
    QRectF sourceRect;
    // In device pixels, as it is set on the painter before the transform.
    QRect clip;
};

struct AlignedFormats {
    QImage::Format source;
    QImage::Format destination;
    Alphas sourceAlphas;
    Alphas destinationAlphas;
};

// The largest difference of a colour channel where the engine's pixel shows, 256 where an alpha differs.
int largestAlignedDifference(const QImage& ours, const QImage& theirs)
{
    // The early return of 256 is more than two channels can differ by, so it fails every limit a
    // test may set.
    int largest = 0;
    for (int y = 0; y < ours.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(ours.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(theirs.constScanLine(y));
        for (int x = 0; x < ours.width(); ++x) {
            if (qAlpha(a[x]) != qAlpha(b[x]))
                return 256;
            // Under an alpha of 0 the colour cannot be seen, and the two drawings may leave
            // different words there.
            if (qAlpha(b[x]) == 0)
                continue;
            largest = std::max({largest, std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                std::abs(qBlue(a[x]) - qBlue(b[x]))});
        }
    }
    return largest;
}

// The raster engine's drawing and ours onto copies of one destination.
void drawBoth(const AlignedPlacement& p, const QImage& image, QPainter::CompositionMode mode, QImage& theirs,
              QImage& ours)
{
    {
        // The scope ends the engine's painter, so `theirs` is complete before our drawing starts.
        QPainter painter(&theirs);
        // The order matters: setClipRect() reads its rectangle through the transform in force, and
        // the clip is meant in device pixels.
        painter.setClipRect(p.clip);
        painter.setTransform(p.transform);
        painter.setCompositionMode(mode);
        painter.drawImage(p.sourceRect, image, p.sourceRect);
    }
    QPainter painter(&ours);
    painter.setClipRect(p.clip);
    painter.setTransform(p.transform);
    painter.setCompositionMode(mode);
    // A failed assertion leaves this helper only; the caller goes on to compare and reports the
    // images as well. `ours` is complete once the painter ends with the function.
    ASSERT_TRUE(drawPixelAlignedImage(painter, image, p.sourceRect, QRectF(p.clip)));
}

} // namespace

TEST(PixelAlignedImage, WritesTheWordsOfTheRasterEngine)
{
    // The 60 x 40 picture meets a 56 x 48 canvas. The turned placements map y to a constant less
    // y: with 40, row 0 lands on device row 39. In the fourth, the source (5, 4, 40, 30) lands on
    // x 7 to 47 and y 11 to 41, of which the clip keeps x below 37 and y below 31.
    const AlignedPlacement placements[] = {
        {"in place", QTransform(), QRectF(0, 0, 60, 40), QRect(0, 0, 56, 48)},
        {"moved, part of it off the device", QTransform::fromTranslate(-7, 5), QRectF(0, 0, 60, 40),
         QRect(0, 0, 56, 48)},
        {"rows turned over", QTransform(1, 0, 0, -1, 3, 40), QRectF(0, 0, 60, 40), QRect(0, 0, 56, 48)},
        {"a source rectangle, turned over and clipped", QTransform(1, 0, 0, -1, 2, 45), QRectF(5, 4, 40, 30),
         QRect(4, 6, 33, 25)},
        {"clipped past the device", QTransform::fromTranslate(1, 2), QRectF(0, 0, 60, 40), QRect(-3, 10, 30, 60)},
    };
    // Premultiplied targets take any picture, and straight ones opaque pictures, with the engine's words.
    const AlignedFormats formats[] = {
        {QImage::Format_RGB32, QImage::Format_ARGB32, Alphas::Opaque, Alphas::Any},
        {QImage::Format_ARGB32, QImage::Format_ARGB32, Alphas::Opaque, Alphas::Any},
        {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32, Alphas::Opaque, Alphas::Any},
        {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, Alphas::Any, Alphas::Any},
        {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied, Alphas::Any, Alphas::Any},
        {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32_Premultiplied, Alphas::Any, Alphas::Any},
    };
    for (const AlignedPlacement& p : placements) {
        for (const AlignedFormats& f : formats) {
            // Source replaces the canvas's pixels, alpha included, where SourceOver blends, so a
            // translucent picture gives different words in the two modes.
            for (const QPainter::CompositionMode mode :
                 {QPainter::CompositionMode_SourceOver, QPainter::CompositionMode_Source}) {
                SCOPED_TRACE(p.name + ", formats " + std::to_string(int(f.source)) + " onto "
                             + std::to_string(int(f.destination)) + ", mode " + std::to_string(int(mode)));
                const QImage image = alignedTestImage(60, 40, f.source, 1, f.sourceAlphas);
                QImage theirs = alignedTestImage(56, 48, f.destination, 2, f.destinationAlphas);
                // Copied before either drawing, so both start from the same pixels.
                QImage ours = theirs.copy();
                drawBoth(p, image, mode, theirs, ours);
                EXPECT_EQ(ours, theirs);
            }
        }
    }
}

TEST(PixelAlignedImage, BlendsTranslucentPicturesOntoStraightTargetsWithinOneLevel)
{
    // Over opaque and clear pixels, or in place over any.
    const AlignedPlacement placements[] = {
        {"in place", QTransform(), QRectF(0, 0, 60, 40), QRect(0, 0, 56, 48)},
        {"rows turned over and clipped", QTransform(1, 0, 0, -1, 2, 45), QRectF(5, 4, 40, 30), QRect(4, 6, 33, 25)},
    };
    // SourceOver is tried here over opaque and clear pixels, while Source, which takes nothing
    // from the canvas, can be tried over any alpha. Translucent over translucent on a straight
    // target is the next test's matter.
    const struct {
        QPainter::CompositionMode mode;
        Alphas destinationAlphas;
    } blends[] = {
        {QPainter::CompositionMode_SourceOver, Alphas::OpaqueOrClear},
        {QPainter::CompositionMode_Source, Alphas::Any},
    };
    for (const AlignedPlacement& p : placements) {
        for (const auto& blend : blends) {
            SCOPED_TRACE(p.name + ", mode " + std::to_string(int(blend.mode)));
            const QImage image = alignedTestImage(60, 40, QImage::Format_ARGB32_Premultiplied, 1, Alphas::Any);
            QImage theirs = alignedTestImage(56, 48, QImage::Format_ARGB32, 2, blend.destinationAlphas);
            QImage ours = theirs.copy();
            drawBoth(p, image, blend.mode, theirs, ours);
            // One level leaves room for rounding where a premultiplied colour is turned back into
            // a straight one; an alpha that differs still fails, as it gives 256.
            EXPECT_LE(largestAlignedDifference(ours, theirs), 1);
        }
    }
}

TEST(PixelAlignedImage, LeavesTheRowsFromTheFirstOverTranslucentPixelsToTheEngine)
{
    // Translucent pixels under translucent ones from row 20 on: the engine draws those rows, its own words.
    const AlignedPlacement p{"in place", QTransform(), QRectF(0, 0, 60, 40), QRect(0, 0, 56, 48)};
    const QImage image = alignedTestImage(60, 40, QImage::Format_ARGB32_Premultiplied, 1, Alphas::Any);
    QImage theirs = alignedTestImage(56, 48, QImage::Format_ARGB32, 2, Alphas::Any);
    const QImage top = alignedTestImage(56, 48, QImage::Format_ARGB32, 2, Alphas::OpaqueOrClear);
    // Rows 0 to 19 are overwritten with opaque or clear pixels, so the first translucent canvas
    // pixels lie in row 20 or below. Both images share size and format, so a row has the same
    // length in bytes in each.
    for (int y = 0; y < 20; ++y)
        std::copy_n(top.constScanLine(y), top.bytesPerLine(), theirs.scanLine(y));
    QImage ours = theirs.copy();
    // The call still has to return true: handing the lower rows to the engine counts as drawing
    // the picture, not as refusing it.
    drawBoth(p, image, QPainter::CompositionMode_SourceOver, theirs, ours);
    EXPECT_LE(largestAlignedDifference(ours.copy(0, 0, 56, 20), theirs.copy(0, 0, 56, 20)), 1);
    // The lower 28 rows must match word for word, since the engine writes them in both images; a
    // difference of one level would mean they were blended by our code.
    EXPECT_EQ(ours.copy(0, 20, 56, 28), theirs.copy(0, 20, 56, 28));
}

TEST(PixelAlignedImage, LeavesOtherDrawingsToTheRasterEngine)
{
    struct RefusedCase {
        std::string name;
        // Alters a drawing that is otherwise accepted: an opaque ARGB32 picture in place on an
        // ARGB32 canvas. What `change` or the formats below alter is thus the cause of the
        // refusal.
        std::function<void(QPainter& painter, QTransform& transform, QRectF& sourceRect, QRectF& clip)> change;
        QImage::Format destination = QImage::Format_ARGB32;
        QImage::Format source = QImage::Format_ARGB32;
        Alphas sourceAlphas = Alphas::Opaque;
    };
    const RefusedCase cases[] = {
        {"a scale", [](QPainter&, QTransform& transform, QRectF&, QRectF&) { transform.scale(2, 1); }},
        {"a move by a fraction",
         [](QPainter&, QTransform& transform, QRectF&, QRectF&) { transform.translate(0.5, 0); }},
        {"a turn", [](QPainter&, QTransform& transform, QRectF&, QRectF&) { transform.rotate(90); }},
        {"columns mirrored",
         [](QPainter&, QTransform& transform, QRectF&, QRectF&) { transform = QTransform(-1, 0, 0, 1, 60, 0); }},
        {"rows turned over and smoothed",
         [](QPainter& painter, QTransform& transform, QRectF&, QRectF&) {
             // Turned rows alone are accepted, as the tests above show; it is the smoothing added
             // to them that is refused.
             transform = QTransform(1, 0, 0, -1, 0, 40);
             painter.setRenderHint(QPainter::SmoothPixmapTransform);
         }},
        {"a source rectangle between pixels",
         [](QPainter&, QTransform&, QRectF& sourceRect, QRectF&) { sourceRect.setLeft(0.5); }},
        {"a clip edge between pixels", [](QPainter&, QTransform&, QRectF&, QRectF& clip) { clip.setTop(2.5); }},
        {"opacity below one", [](QPainter& painter, QTransform&, QRectF&, QRectF&) { painter.setOpacity(0.5); }},
        {"another composition",
         [](QPainter& painter, QTransform&, QRectF&, QRectF&) {
             painter.setCompositionMode(QPainter::CompositionMode_Plus);
         }},
        {"a straight translucent picture onto a straight target", [](QPainter&, QTransform&, QRectF&, QRectF&) {},
         QImage::Format_ARGB32, QImage::Format_ARGB32, Alphas::Any},
        {"a translucent picture over translucent pixels of a straight target",
         [](QPainter&, QTransform&, QRectF&, QRectF&) {}, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
         Alphas::Any},
        {"an RGB32 target", [](QPainter&, QTransform&, QRectF&, QRectF&) {}, QImage::Format_RGB32},
        {"a picture of 16-bit colour", [](QPainter&, QTransform&, QRectF&, QRectF&) {}, QImage::Format_ARGB32,
         QImage::Format_RGB16},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = alignedTestImage(60, 40, c.source, 1, c.sourceAlphas);
        QImage canvas = alignedTestImage(56, 48, c.destination, 2, Alphas::Any);
        const QImage before = canvas.copy();
        QPainter painter(&canvas);
        QTransform transform;
        QRectF sourceRect(0, 0, 60, 40);
        QRectF clip(0, 0, 56, 48);
        // Runs before setTransform(), so a case may replace the whole transform, while render
        // hints, opacity and composition mode go straight to the painter.
        c.change(painter, transform, sourceRect, clip);
        painter.setTransform(transform);
        // A refusal must come before the first pixel is written: a caller that then draws with the
        // engine would otherwise blend over a half-drawn picture.
        EXPECT_FALSE(drawPixelAlignedImage(painter, image, sourceRect, clip));
        painter.end();
        EXPECT_EQ(canvas, before);
    }
}
