// A layer that leaves its clear to its first drawing (a colour fill or a picture) holds what a layer
// cleared first holds, bit for bit, whatever its memory held: where the picture covers it opaquely, only
// partly, translucently, not at all, off whole pixels or through a clip that is no rectangle.
#include "PainterTestSupport.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/OpeningFill.h"
#include "Imaging/Painter/PainterLayer.h"
#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "OrbelFoundation/BezierPath.h"
#include "Support/PixelAssertions.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace Orbel;
using namespace Orbel::Imaging;
using geometry::Rectangle;
using Kinemora::Testing::colorOf;
using Kinemora::Testing::imagesNear;
using Kinemora::Testing::ModelPtr;
using Kinemora::Testing::scaling;
using Kinemora::Testing::solidModel;
using Kinemora::Testing::translation;

namespace {

ImageModelFactory& layerFactory()
{
    return *ImageModelFactory::instance();
}

// A picture of diagonal stripes, opaque or with the alpha given.
ModelPtr stripes(int width, int height, int alpha = 255)
{
    // Full alpha picks a format without an alpha channel, so the picture is opaque by its format
    // and not only by its pixel values. The colour formulas stay within a byte, as % and * bind
    // before + and -: at x = 50 the blue is 250 - 250 % 240 = 240.
    QImage image(width, height, alpha == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgba((x + y) % 7 * 36, 40 + y * 3 % 200, 250 - x * 5 % 240, alpha);
    }
    return layerFactory().imageModelFromImage(makeImage(image));
}

ModelPtr placed(const ModelPtr& model, const geometry::AffineTransform& transform)
{
    return layerFactory().imageModelTransformedBy(model, transform);
}

// Scales about the origin first and moves after, so the move is not scaled: a 40 x 30 picture with
// (2, -4, -6) covers (-4, -6) to (76, 54).
geometry::AffineTransform scaledThenMoved(float scale, float x, float y)
{
    geometry::AffineTransform t = translation(x, y);
    t.prepend(scaling(scale, scale));
    return t;
}

// The layer's pixels with the model drawn; with the clear left to the drawing, over memory holding junk.
QImage layerPixels(const LayerBounds& bounds, QImage::Format format, const ModelPtr& model, bool clearByDrawing)
{
    // With clearByDrawing false the layer clears itself, which makes the reference; with true the
    // clear waits for the first drawing.
    PainterLayer layer(bounds, format, QPainter::Antialiasing | QPainter::SmoothPixmapTransform, clearByDrawing);
    // The junk has to go in before the drawing. It is not zero, so a pixel that the first drawing
    // neither writes nor clears keeps this word and differs from the reference.
    if (clearByDrawing)
        layer.image().fill(0x7f3f9fdfu);
    layer.drawModel(model);
    layer.finish();
    // The copy owns its pixels and outlives the layer, which ends with this function.
    return layer.image().copy();
}

// Draws each model into a layer cleared first and into one holding junk, and compares the two with
// a tolerance of 0. The cases differ in how much of the layer the first drawing writes, from all
// of it to nothing.
TEST(PainterLayerTest, AClearLeftToTheFirstDrawingLeavesWhatAClearedLayerHolds)
{
    // The layer starts at (-2, -2), so user (x, y) is pixel (x + 2, y + 2), and it spans x from -2
    // to 66 and y from -2 to 50.
    const LayerBounds bounds{-2, -2, 68, 52, true};
    const ModelPtr photo = stripes(40, 30);
    const struct {
        const char* name;
        ModelPtr model;
    } cases[] = {
        {"picture over the whole layer", placed(photo, scaledThenMoved(2.0f, -4, -6))},
        {"picture over part of it, scaled", placed(photo, scaledThenMoved(1.3f, 3, 5))},
        {"picture off whole pixels", placed(photo, scaledThenMoved(1.1f, 2.4f, 3.7f))},
        {"picture cropped",
         layerFactory().imageModelCroppedBy(placed(photo, scaledThenMoved(1.5f, 0, 0)), Rectangle(5, 4, 30, 20))},
        {"picture clipped to an oval",
         layerFactory().imageModelClippedBy(placed(photo, scaledThenMoved(1.5f, 0, 0)),
                                            Graphics::BezierPath::fromEllipse(Rectangle(4, 4, 40, 30)))},
        {"translucent picture", placed(stripes(40, 30, 128), scaledThenMoved(1.3f, 3, 5))},
        {"picture outside the layer", placed(photo, translation(200, 0))},
        {"blurred picture",
         placed(layerFactory().imageModelGaussian2BlurredForShrinking(photo, 1.5f), scaledThenMoved(0.8f, 6, 4))},
        {"colour fill over part of it",
         layerFactory().imageModelWithColor(Rectangle(6, 4, 30, 20), geometry::Size(64, 48),
                                            colorOf(QColor(30, 200, 90)), CompositionModeSourceOver)},
    };
    for (const auto& c : cases) {
        // A model that opened with anything else would not put the left-over clear to the test, so
        // this is a precondition of the comparison and not its result.
        ASSERT_TRUE(opensWithFillOrPicture(*c.model)) << c.name;
        // Straight and premultiplied layers store translucent pixels as different words, so both
        // are compared.
        for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
            const QImage expected = layerPixels(bounds, format, c.model, false);
            EXPECT_TRUE(imagesNear(layerPixels(bounds, format, c.model, true), expected, 0))
                << c.name << " in format " << format;
        }
    }
}

// The dissolve mixes a layer straight into the image it draws on only where the layer holds its opening
// picture alone, opaque over a rectangle of whole pixels and transparent elsewhere.
TEST(PainterLayerTest, TellsTheCoverOfAnOpeningPictureDrawnAlone)
{
    // The covers below are in layer pixels, 2 further right and down than the user coordinates:
    // the crop (5, 4, 30, 20) is expected at (7, 6, 30, 20).
    const LayerBounds bounds{-2, -2, 68, 52, true};
    const ModelPtr photo = stripes(40, 30);
    // Doubled and moved, the picture spans (-4, -6) to (76, 54) and overhangs the layer on every
    // side, so its cover is cut to the layer's 68 x 52 pixels.
    const ModelPtr wholeLayer = placed(photo, scaledThenMoved(2.0f, -4, -6));
    // The fill takes exactly the layer's area, so its case is refused for being a fill and not for
    // leaving pixels bare.
    const ModelPtr fill = layerFactory().imageModelWithColor(Rectangle(-2, -2, 68, 52), geometry::Size(68, 52),
                                                             colorOf(Qt::red), CompositionModeSourceOver);
    const auto over = [](const ModelPtr& foreground, const ModelPtr& background) {
        return layerFactory().imageModelCompositedOver(foreground, background, CompositionModeSourceOver);
    };
    const struct {
        const char* name;
        ModelPtr model;
        // In layer pixels; an empty rectangle marks a model whose cover must be refused. The
        // picture short of its crop is one: moved to (10, 10), it leaves the crop's left columns
        // from 5 and its top rows from 4 bare.
        QRect cover;
    } cases[] = {
        {"picture over the whole layer", wholeLayer, QRect(0, 0, 68, 52)},
        {"picture cropped", layerFactory().imageModelCroppedBy(wholeLayer, Rectangle(5, 4, 30, 20)),
         QRect(7, 6, 30, 20)},
        {"blurred picture cropped",
         layerFactory().imageModelCroppedBy(
             placed(layerFactory().imageModelGaussian2BlurredForShrinking(stripes(160, 120), 1.5f),
                    scaledThenMoved(0.5f, -4, -6)),
             Rectangle(5, 4, 30, 20)),
         QRect(7, 6, 30, 20)},
        {"picture short of its crop",
         layerFactory().imageModelCroppedBy(placed(photo, translation(10, 10)), Rectangle(5, 4, 30, 20)), QRect()},
        {"picture off whole pixels", placed(photo, scaledThenMoved(1.1f, 2.4f, 3.7f)), QRect()},
        {"translucent picture", placed(stripes(40, 30, 128), scaledThenMoved(2.0f, -4, -6)), QRect()},
        {"picture with a fill over it", over(solidModel(Rectangle(4, 4, 8, 8), Qt::green), wholeLayer), QRect()},
        {"picture over a fill", over(wholeLayer, fill), QRect()},
        {"fill alone", fill, QRect()},
    };
    for (const auto& c : cases) {
        PainterLayer layer(bounds, QImage::Format_ARGB32, QPainter::Antialiasing | QPainter::SmoothPixmapTransform,
                           true);
        // The cover is asked for after this drawing and before finish(), while the context still
        // stands as the drawing left it.
        layer.drawModel(c.model);
        QRect cover;
        // A refusal ends the case, as without a cover there are no pixels to hold against it. The
        // rectangle goes into the message to show what was claimed if the context accepts after
        // all.
        if (c.cover.isEmpty()) {
            EXPECT_FALSE(layer.context()->openingPictureCover(&cover))
                << c.name << ": " << cover.x() << "," << cover.y() << " " << cover.width() << "x" << cover.height();
            continue;
        }
        ASSERT_TRUE(layer.context()->openingPictureCover(&cover)) << c.name;
        EXPECT_EQ(cover, c.cover) << c.name;
        // The layer has to be finished before its pixels are read.
        layer.finish();
        // Opaque over the cover, transparent black elsewhere.
        for (int y = 0; y < layer.image().height(); ++y) {
            for (int x = 0; x < layer.image().width(); ++x) {
                const QRgb pixel = layer.image().pixel(x, y);
                ASSERT_EQ(cover.contains(x, y) ? 255 : 0, qAlpha(pixel)) << c.name << " at " << x << ", " << y;
                // The whole word must be zero, not the alpha alone: a straight image can keep
                // colour under an alpha of 0, and leftover colour would show that the pixel was
                // not cleared.
                if (!cover.contains(x, y))
                    ASSERT_EQ(pixel, 0u) << c.name << " at " << x << ", " << y;
            }
        }
    }
}

} // namespace
