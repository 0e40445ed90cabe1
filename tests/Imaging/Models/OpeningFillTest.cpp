// Frames whose model opens with a colour fill or a picture leave their clear to it: the same pixels as a
// frame cleared first, whether the fill or picture covers the frame opaquely or not.
#include "ImageModelTestSupport.h"
#include "PainterTestSupport.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/OpeningFill.h"
#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "OrbelFoundation/GeometryUtilities.h"
#include "Support/PixelAssertions.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>

using namespace Orbel;
using namespace Orbel::Imaging;
using geometry::Rectangle;
using Kinemora::Testing::colorOf;
using Kinemora::Testing::factory;
using Kinemora::Testing::imagesNear;
using Kinemora::Testing::ModelPtr;
using Kinemora::Testing::solidModel;

namespace {

// What Image::imageFromImageModel drew with the frame cleared before the model.
QImage clearedFirst(const ModelPtr& model)
{
    // The canvas is the extent rounded outward to whole pixels. An extent of (0.5, 0.25, 64, 48)
    // starts at pixel (0, 0) and ends at (64.5, 48.25), which gives 65 x 49 pixels.
    const Rectangle extent = model->extent();
    const float x0 = std::floor(extent.origin.x());
    const float y0 = std::floor(extent.origin.y());
    QImage canvas(int(std::ceil(extent.origin.x() + extent.size.width) - x0),
                  int(std::ceil(extent.origin.y() + extent.size.height) - y0), QImage::Format_ARGB32);
    // This is the clear that the frames under test leave to their opening fill or picture. A new
    // QImage of a given size has undefined contents, so the reference depends on it.
    canvas.fill(0);
    {
        // The inner scope ends the painter before the canvas is read for mirroring.
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Moves the rounded corner to (0, 0). The offset is a whole number of pixels, so a model
        // placed at a fraction keeps that fraction and its edges are covered just as in the frame.
        geometry::AffineTransform toCorner;
        toCorner.translate(-x0, -y0, 0);
        drawImageModel(painter, factory().imageModelTransformedBy(model, toCorner),
                       Rectangle(0, 0, float(canvas.width()), float(canvas.height())));
    }
    // Models count y upwards while the first row of a QImage is its top, so the canvas is flipped
    // vertically to match the image of the frame.
    return canvas.mirrored(false, true);
}

// The frame, drawn after an image of its size was filled with another colour and freed, so that what it
// does not write shows.
QImage frameOnUsedMemory(const ModelPtr& model, QSize size)
{
    {
        QImage used(size, QImage::Format_ARGB32);
        // The colour is translucent and non-zero in all four channels, so a pixel left unwritten,
        // or blended onto old contents, differs from one that started out cleared. The image must
        // be freed before the frame is made, or its memory could not be handed out again.
        used.fill(0x7f3f9fdf);
    }
    return getQImage(Image::imageFromImageModel(model));
}

// A colour fill of the kind that can open a frame. solidModel gives similar pixels but does not
// count as an opening, so the tests use it for what must be drawn in the ordinary way.
ModelPtr background(const Rectangle& rectangle, const QColor& color)
{
    return factory().imageModelWithColor(rectangle, rectangle.size, colorOf(color), CompositionModeSourceOver);
}

// The order of the arguments matters: the opening is looked for in the second one, the model
// behind.
ModelPtr over(const ModelPtr& foreground, const ModelPtr& behind)
{
    return factory().imageModelCompositedOver(foreground, behind, CompositionModeSourceOver);
}

// A bitmap of a colour gradient, opaque or with the alpha given, placed at the rectangle.
ModelPtr picture(const Rectangle& rectangle, int alpha = 255)
{
    // RGB32 has no alpha channel, so the picture is opaque by its format; any other alpha needs
    // ARGB32.
    QImage image(20, 15, alpha == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    // The factors keep the channels in range over 20 x 15 pixels: red ends at 228, green at 224
    // and blue falls from 200 to 105.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 12, y * 16, 200 - x * 5, alpha));
    }
    // The bitmap starts as 20 x 15 at the origin and is then stretched to the rectangle. A 64 x 48
    // target scales it by 3.2 both ways, so the picture is resampled and not just copied.
    const ModelPtr bitmap = factory().imageModelFromImage(makeImage(image));
    return factory().imageModelTransformedBy(
        bitmap, geometry::TransformFromRectToRect(Rectangle(0, 0, 20, 15), rectangle, false));
}

TEST(OpeningFillTest, FrameDrawsWhatItDrewClearedFirst)
{
    const Rectangle frame(0, 0, 64, 48);
    const ModelPtr photo = solidModel(Rectangle(8, 6, 40, 30), QColor(200, 30, 60));
    // The cases vary how much of the frame the opening covers and how opaquely. With the
    // foreground at (-4, 0, 70, 48), for example, the frame is 70 wide but the white background
    // fills only columns 4 to 67, so the 4 columns before it and the 2 after it still have to be
    // cleared.
    const struct {
        const char* name;
        ModelPtr model;
    } cases[] = {
        {"opaque background over the frame", over(photo, background(frame, QColor(10, 20, 30)))},
        {"no background", over(photo, solidModel(frame, QColor(10, 20, 30)))},
        {"background short of the frame",
         over(solidModel(Rectangle(10, 30, 50, 18), Qt::red), background(Rectangle(0, 0, 64, 40), Qt::blue))},
        {"background beside a larger foreground",
         over(solidModel(Rectangle(-4, 0, 70, 48), QColor(0, 255, 0, 100)), background(frame, Qt::white))},
        {"translucent background", over(photo, background(frame, QColor(10, 200, 30, 128)))},
        {"transparent background", over(photo, background(frame, QColor(0, 0, 0, 0)))},
        {"background cropped",
         over(photo, factory().imageModelCroppedBy(background(frame, Qt::yellow), Rectangle(4, 4, 50, 30)))},
        {"background off whole pixels",
         over(photo,
              factory().imageModelTransformedBy(background(frame, Qt::cyan),
                                                Kinemora::Testing::translation(0.5f, 0.25f)))},
        {"background alone", background(frame, Qt::magenta)},
        {"picture over the frame", over(photo, picture(Rectangle(-3, -2, 70, 52)))},
        {"picture short of the frame", over(photo, picture(Rectangle(5.5f, 3.25f, 40, 30)))},
        {"translucent picture", picture(Rectangle(0, 0, 64, 48), 100)},
        // The background's fill is left to the picture over it, which fills only the rest.
        {"picture covering the background", over(picture(Rectangle(-3, -2, 70, 52)), background(frame, Qt::blue))},
        {"picture on part of the background",
         over(factory().imageModelCroppedBy(picture(Rectangle(-3, -2, 70, 52)), Rectangle(6, 5, 40, 30)),
              background(frame, QColor(90, 10, 120)))},
        {"picture beside the background",
         over(factory().imageModelCroppedBy(picture(Rectangle(0, 0, 64, 48)), Rectangle(80, 60, 10, 10)),
              background(frame, Qt::darkGreen))},
        {"picture off whole pixels over the background",
         over(picture(Rectangle(5.5f, 3.25f, 40, 30)), background(frame, Qt::gray))},
        {"translucent picture over the background",
         over(picture(Rectangle(0, 0, 64, 48), 100), background(frame, Qt::darkRed))},
        {"fill over the background", over(solidModel(Rectangle(4, 4, 20, 20), Qt::red), background(frame, Qt::blue))},
        {"background over the background", over(background(frame, Qt::white), background(frame, Qt::blue))},
        {"blended over the background",
         over(factory().imageModelCompositedOver(photo, picture(Rectangle(0, 0, 64, 48)), CompositionModeMultiply),
              background(frame, Qt::yellow))},
    };
    for (const auto& c : cases) {
        // The reference comes first because its size is needed to prepare the used memory. A
        // tolerance of 0 asks for equal pixels, since skipping the clear must not change the
        // result at all.
        const QImage expected = clearedFirst(c.model);
        EXPECT_TRUE(imagesNear(frameOnUsedMemory(c.model, expected.size()), expected, 0)) << c.name;
    }
}

TEST(OpeningFillTest, OpensThroughPlacementsAndSourceOverBackgroundsOnly)
{
    const Rectangle frame(0, 0, 16, 8);
    const ModelPtr fill = background(frame, Qt::red);
    const ModelPtr drawn = solidModel(frame, Qt::green);
    const ModelPtr bitmap = picture(frame);
    EXPECT_TRUE(opensWithFillOrPicture(*fill));
    // The search goes down through the crop and the move to the composite, and there to the fill
    // behind.
    EXPECT_TRUE(opensWithFillOrPicture(*factory().imageModelCroppedBy(
        factory().imageModelTransformedBy(over(drawn, fill), Kinemora::Testing::translation(1, 2)), frame)));
    EXPECT_TRUE(
        opensWithFillOrPicture(*factory().imageModelClippedBy(fill, Graphics::BezierPath::fromRectangle(frame))));
    // The picture behind is what opens here, not the fill in front of it. The reverse check below
    // has a fill in front of a plain drawing and must fail.
    EXPECT_TRUE(opensWithFillOrPicture(*over(fill, bitmap)));
    EXPECT_TRUE(opensWithFillOrPicture(*factory().imageModelGaussian2BlurredForShrinking(bitmap, 1.5f)));
    EXPECT_FALSE(opensWithFillOrPicture(*drawn));
    EXPECT_FALSE(opensWithFillOrPicture(*over(fill, drawn)));
    // A multiply needs the pixels behind it as an input, so even a fill there does not count as an
    // opening.
    EXPECT_FALSE(opensWithFillOrPicture(*factory().imageModelCompositedOver(drawn, fill, CompositionModeMultiply)));
    // The same bitmap opens a frame when blurred for shrinking, but not when blurred by a radius.
    EXPECT_FALSE(opensWithFillOrPicture(*factory().imageModelGaussianBlurredByRadius(bitmap, 1.5f)));
}

// A dissolve over the opening background of a frame that holds nothing yet draws its first photo straight
// into the frame and mixes the second in where both are one opaque picture over the same pixels: the same
// pixels as its layers mixed onto the frame. Anything else takes the layers, with the same pixels too.
TEST(OpeningFillTest, DissolveOverTheBackgroundDrawsWhatItsLayersDraw)
{
    const Rectangle frame(0, 0, 64, 48);
    const ModelPtr fill = background(frame, QColor(20, 40, 60));
    // Both pictures reach beyond the frame on all sides, the second at a different scale and at
    // fractional offsets. Cropped to one rectangle they cover the same pixels while their samples
    // fall differently.
    const ModelPtr first = picture(Rectangle(-3, -2, 70, 52));
    const ModelPtr second = picture(Rectangle(-9.5f, -7.25f, 90, 66));
    const auto cropped = [](const ModelPtr& model, const Rectangle& rectangle) {
        return factory().imageModelCroppedBy(model, rectangle);
    };
    // A 160 x 120 bitmap blurred and then shrunk, to 70 x 51 for instance. The channels wrap at
    // 256 (x = 86 gives red 2), which puts hard edges into the pattern, so a difference in
    // filtering would show.
    const auto blurred = [](const Rectangle& rectangle) {
        QImage image(160, 120, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 3 % 256, y * 5 % 256, (x * y) % 256));
        }
        const ModelPtr bitmap =
            factory().imageModelGaussian2BlurredForShrinking(factory().imageModelFromImage(makeImage(image)), 1.5f);
        return factory().imageModelTransformedBy(
            bitmap, geometry::TransformFromRectToRect(Rectangle(0, 0, 160, 120), rectangle, false));
    };
    // Leaves 6 rows free at the top and at the bottom of the 48, where the background fill has to
    // show.
    const Rectangle letterbox(0, 6, 64, 36);
    // The first three pairs are opaque pictures over the same pixels and can be mixed straight
    // into the frame. The others each break one of those conditions: different rectangles,
    // translucency, something drawn on top, or edges at fractions of a pixel.
    const struct {
        const char* name;
        ModelPtr from;
        ModelPtr to;
    } pairs[] = {
        {"photos scaled and offset", cropped(first, frame), cropped(second, frame)},
        {"photos letterboxed alike", cropped(first, letterbox), cropped(second, letterbox)},
        {"blurred photos", cropped(blurred(Rectangle(-2, -1, 70, 51)), frame),
         cropped(blurred(Rectangle(-6, -3, 75, 56)), frame)},
        // Refused: the layers mix them.
        {"photos letterboxed apart", cropped(first, letterbox), cropped(second, Rectangle(8, 0, 48, 48))},
        {"a translucent first photo", cropped(picture(Rectangle(-3, -2, 70, 52), 120), frame), cropped(second, frame)},
        {"a translucent second photo", cropped(first, frame), cropped(picture(Rectangle(-3, -2, 70, 52), 120), frame)},
        {"a fill over the first photo", over(solidModel(Rectangle(4, 4, 20, 20), Qt::red), cropped(first, frame)),
         cropped(second, frame)},
        {"a fill over the second photo", cropped(first, frame),
         over(solidModel(Rectangle(4, 4, 20, 20), Qt::red), cropped(second, frame))},
        {"a first photo short of the frame", picture(Rectangle(3.5f, 2, 50, 40)), cropped(second, frame)},
    };
    for (const auto& pair : pairs) {
        // Both ends are tried as well as mixes in between, as a weight of 0 or 1 must also match
        // the layers exactly.
        for (const float weight : {0.0f, 0.3f, 0.5f, 1.0f}) {
            // The fill is behind the dissolve, so it opens the frame, and the dissolve is the
            // first thing drawn over it.
            const ModelPtr model = over(factory().dissolveTransition(pair.from, pair.to, weight), fill);
            const QImage expected = clearedFirst(model);
            EXPECT_TRUE(imagesNear(frameOnUsedMemory(model, expected.size()), expected, 0))
                << pair.name << " at weight " << weight;
        }
    }
    // Placed off whole pixels, the layers are drawn by the painter.
    const ModelPtr moved = factory().imageModelTransformedBy(
        over(factory().dissolveTransition(cropped(first, frame), cropped(second, frame), 0.4f), fill),
        Kinemora::Testing::translation(0.5f, 0.25f));
    // The move makes the frame 65 x 49, with its outer rows and columns only partly covered. The
    // pixels there mix with what lies beneath, so they too must start out cleared.
    const QImage expected = clearedFirst(moved);
    EXPECT_TRUE(imagesNear(frameOnUsedMemory(moved, expected.size()), expected, 0));
}

} // namespace
