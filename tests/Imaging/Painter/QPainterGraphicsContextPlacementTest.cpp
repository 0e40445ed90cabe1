// Placement through transform-and-clip lists, crops, clips, flipped images and bitmaps.
#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "ImagingTestSupport.h"
#include "PainterTestSupport.h"
#include "Support/FailedCheck.h"
#include "Support/PixelAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace Kinemora::Testing;
using Orbel::geometry::Rectangle;
using Orbel::Graphics::BezierPath;
using Orbel::Graphics::TransformAndClip;

namespace {

// Draws fills, models and bitmaps through a painter context and probes single pixels to pin down
// where they land. Most tests follow one path: a Canvas supplies the context, the drawing goes
// through a transform, a list of transforms and clips, or both, and finish() hands back the image
// to probe. Probes tend to come in pairs, one just inside an expected edge and one just outside,
// where this fully transparent colour must have survived. The y axis of the canvas runs down, so
// bitmaps appear with their top row at the largest y.
const QColor kPlacementTransparent(0, 0, 0, 0);

// The empty path stands for no shape of its own: the colour goes wherever the clips of the list
// let it, so the clips alone decide which pixels are painted.
void fillAll(const boost::shared_ptr<GraphicsContext>& context, const TransformAndClipList& list, const QColor& color)
{
    context->fillBezierPath(BezierPath(), colorOf(color), Orbel::Imaging::CompositionModeSourceOver, list, {});
}

// The model's bounds are the image's size at one unit a pixel. The drawing function holds its own
// share of the source, so the source lives as long as the model that draws it.
ModelPtr bitmapModel(const QImage& image)
{
    const auto source = boost::make_shared<Orbel::Imaging::ImageBitmapSource>(Orbel::Imaging::makeImage(image));
    return makeModel(
        Rectangle(0, 0, float(image.width()), float(image.height())),
        [source](auto context, const TransformAndClipList& list) { context->drawBitmapSource(source, list); });
}

} // namespace

TEST(QPainterGraphicsContextPlacement, DrawingRectangleIsThePaintersViewport)
{
    Canvas canvas(64, 48);
    EXPECT_EQ(canvas.context->drawingRect(), Rectangle(0, 0, 64, 48));
    const ModelPtr model = emptyModel(Rectangle(0, 0, 1, 1));
    // The comparison is of pointers: the very same model must come back, not an equal one.
    EXPECT_EQ(canvas.context->flattenImageModel(model), model);
}

TEST(QPainterGraphicsContextPlacement, LastEntryOfAListAppliesFirst)
{
    Canvas canvas(40, 20);
    // The point x = 1 is doubled to 2 and then moved to 12, and the width of 1 becomes 2, so
    // columns 12 and 13 and rows 2 and 3 are red. The other order would start at (1 + 10) * 2 =
    // 22.
    const TransformAndClipList list{TransformAndClip(translation(10, 0)), TransformAndClip(scaling(2, 2))};
    canvas.context->fillBezierPath(BezierPath::fromRectangle(Rectangle(1, 1, 1, 1)), colorOf(Qt::red),
                                   Orbel::Imaging::CompositionModeSourceOver, list, {});
    const QImage& image = canvas.finish();
    EXPECT_TRUE(pixelNear(image, 12, 2, Qt::red));
    EXPECT_TRUE(pixelNear(image, 13, 3, Qt::red));
    EXPECT_TRUE(pixelNear(image, 11, 2, kPlacementTransparent));
    EXPECT_TRUE(pixelNear(image, 14, 2, kPlacementTransparent));
}

TEST(QPainterGraphicsContextPlacement, ClipsIntersectAndFollowTheirOwnEntrysTransform)
{
    Canvas canvas(80, 80);
    // The second clip is carried out by both transforms: (0, 0, 10, 100) becomes (10, 0, 20, 200).
    const TransformAndClipList list{
        TransformAndClip(translation(10, 0), BezierPath::fromRectangle(Rectangle(0, 0, 50, 50))),
        TransformAndClip(scaling(2, 2), BezierPath::fromRectangle(Rectangle(0, 0, 10, 100)))};
    // The first clip becomes (10, 0, 50, 50), the second (10, 0, 20, 200). What they share is x 10
    // to 30 and y 0 to 50, so (29, 49) is the last pixel painted.
    fillAll(canvas.context, list, Qt::green);
    const QImage& image = canvas.finish();
    EXPECT_TRUE(pixelNear(image, 10, 0, Qt::green));
    EXPECT_TRUE(pixelNear(image, 29, 49, Qt::green));
    EXPECT_TRUE(pixelNear(image, 9, 10, kPlacementTransparent));
    EXPECT_TRUE(pixelNear(image, 30, 10, kPlacementTransparent));
    EXPECT_TRUE(pixelNear(image, 20, 50, kPlacementTransparent));
}

TEST(QPainterGraphicsContextPlacement, CropUnderAnOuterTranslationClipsInThePaintersSpace)
{
    Canvas canvas(160, 80);
    const ModelPtr big = solidModel(Rectangle(-50, -50, 400, 400), Qt::blue);
    // The crop is moved with the model and covers columns 20 to 119 and rows 0 to 49. The moved
    // model itself reaches from -30 to 370, so the clear pixels beside the crop come from the crop
    // and not from the model's own edge.
    canvas.context->crop(big, Rectangle(0, 0, 100, 50), {TransformAndClip(translation(20, 0))});
    const QImage& image = canvas.finish();
    EXPECT_TRUE(pixelNear(image, 20, 0, Qt::blue));
    EXPECT_TRUE(pixelNear(image, 119, 49, Qt::blue));
    EXPECT_TRUE(pixelNear(image, 19, 10, kPlacementTransparent));
    EXPECT_TRUE(pixelNear(image, 120, 10, kPlacementTransparent));
    EXPECT_TRUE(pixelNear(image, 50, 50, kPlacementTransparent));
}

TEST(QPainterGraphicsContextPlacement, FlippedImagePutsItsTopRowAtTheLargestY)
{
    Canvas canvas(40, 20);
    // drawImage is called on the concrete context. The cast is unchecked, so the context a Canvas
    // makes has to be of this type.
    auto* context = static_cast<Orbel::Imaging::QPainterGraphicsContext*>(canvas.context.get());
    // Red top-left, green top-right, blue bottom-left, yellow bottom-right.
    const QImage quadrants = quadrantImage(40, 20);
    context->drawImage(quadrants, QRectF(0, 0, 40, 10), {}, true);
    const QImage& image = canvas.finish();
    // The part (0, 0, 40, 10) in y-up terms is the image's bottom half (blue and yellow), drawn at y 0..9.
    EXPECT_TRUE(pixelNear(image, 5, 2, Qt::blue));
    EXPECT_TRUE(pixelNear(image, 35, 2, Qt::yellow));
    EXPECT_TRUE(pixelNear(image, 5, 15, kPlacementTransparent));
}

TEST(QPainterGraphicsContextPlacement, BitmapHalvedCoversHalfItsSizeWithTheTopRowAtTheLargestY)
{
    Canvas canvas(60, 50);
    const ModelPtr bitmap = bitmapModel(quadrantImage(100, 80));
    // 100 x 80 halved covers 50 x 40, and the quadrants meet at x 25 and y 20. The colour probes
    // keep well away from those lines, where smoothing may mix neighbours; column 52 and row 42
    // lie just past the bitmap.
    canvas.context->transform(bitmap, scaling(0.5, 0.5), {});
    const QImage& image = canvas.finish();
    // The painter's y runs down here, so the image's top row lands at the bottom of (0, 0, 50, 40).
    EXPECT_TRUE(pixelNear(image, 5, 35, Qt::red, 4));
    EXPECT_TRUE(pixelNear(image, 45, 35, Qt::green, 4));
    EXPECT_TRUE(pixelNear(image, 5, 5, Qt::blue, 4));
    EXPECT_TRUE(pixelNear(image, 45, 5, Qt::yellow, 4));
    EXPECT_TRUE(pixelNear(image, 52, 20, kPlacementTransparent));
    EXPECT_TRUE(pixelNear(image, 20, 42, kPlacementTransparent));
}

TEST(QPainterGraphicsContextPlacement, ClippedBitmapDrawsOnlyTheVisiblePart)
{
    // Both probes must lie on the halved bitmap, within 50 x 40. Otherwise the outside one would
    // be clear even if the clip did nothing.
    struct Case {
        const char* name;
        Rectangle clip; // in the painter's space
        QPoint inside; // a probe inside the clip
        QColor insideColor;
        QPoint outside; // a probe of the bitmap outside the clip
    };
    const Case cases[] = {
        {"left half", Rectangle(0, 0, 25, 40), QPoint(5, 35), Qt::red, QPoint(45, 35)},
        {"y below 20: the bitmap's bottom rows", Rectangle(0, 0, 50, 20), QPoint(45, 5), Qt::yellow, QPoint(45, 35)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new canvas for each case, so that pixels of the case before cannot answer a probe.
        Canvas canvas(60, 50);
        const ModelPtr bitmap = bitmapModel(quadrantImage(100, 80));
        // The clip's entry has no transform of its own, so the clip stays in the painter's space
        // while the scaling places the bitmap alone.
        canvas.context->transform(bitmap, scaling(0.5, 0.5), {TransformAndClip({}, BezierPath::fromRectangle(c.clip))});
        const QImage& image = canvas.finish();
        EXPECT_TRUE(pixelNear(image, c.inside.x(), c.inside.y(), c.insideColor, 4));
        EXPECT_TRUE(pixelNear(image, c.outside.x(), c.outside.y(), kPlacementTransparent));
    }
}

TEST(QPainterGraphicsContextPlacement, CollapsedOrBrokenPlacementsDrawNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Both axes collapsed, one axis collapsed, a factor that is no number, and a move without end.
    // The first two leave no area to cover, the last two no usable position.
    const Orbel::geometry::AffineTransform placements[] = {scaling(0, 0), scaling(0, 1), scaling(nan, 1),
                                                           translation(inf, 0)};
    for (const auto& placement : placements) {
        Canvas canvas(20, 20);
        const ModelPtr bitmap = bitmapModel(quadrantImage(10, 10));
        canvas.context->transform(bitmap, placement, {});
        auto* context = static_cast<Orbel::Imaging::QPainterGraphicsContext*>(canvas.context.get());
        // The same placement goes in a second way, as a list entry for a direct image drawing.
        // Both drawings share one canvas, so a clear result at tolerance 0 speaks for both.
        context->drawImage(quadrantImage(10, 10), QRectF(0, 0, 10, 10), {TransformAndClip(placement)}, true);
        EXPECT_TRUE(imagesNear(canvas.finish(), solidImage(20, 20, kPlacementTransparent), 0));
    }
}

TEST(QPainterGraphicsContextPlacement, NullBitmapSourceFailsTheCheck)
{
    Canvas canvas(4, 4);
    // The message is compared whole, with the file name and number in front, so a change to any
    // part of it fails here.
    EXPECT_EQ(Kinemora::Testing::failedCheckText([&] { canvas.context->drawBitmapSource(nullptr, {}); }),
              "Imaging/QPainterGraphicsContext:1252: ASSERT FAILED bitmap_source != NULL");
}

TEST(QPainterGraphicsContextPlacement, PlacementLeavesThePainterAsItFoundIt)
{
    Canvas canvas(20, 20);
    // A transform other than the identity, so that a context that resets the painter instead of
    // restoring it is found out.
    canvas.painter->translate(3, 4);
    const QTransform before = canvas.painter->worldTransform();
    const ModelPtr bitmap = bitmapModel(quadrantImage(10, 10));
    // This drawing needs a clip as well as a scale, so both have to be undone afterwards. The
    // painter is then asked while still open, before finish() is called.
    canvas.context->clip(bitmap, BezierPath::fromRectangle(Rectangle(0, 0, 5, 5)), {TransformAndClip(scaling(2, 2))});
    EXPECT_EQ(canvas.painter->worldTransform(), before);
    EXPECT_FALSE(canvas.painter->hasClipping());
    EXPECT_EQ(canvas.painter->compositionMode(), QPainter::CompositionMode_SourceOver);
}

TEST(QPainterGraphicsContextPlacement, ATriangleThroughTheCornersOfItsBoundsIsNoRectangle)
{
    // A right triangle with its legs on whole pixels: every corner of it is a corner of its bounds, yet the
    // far corner of the bounds lies outside it. Drawn smoothly into straight ARGB32 (where an opaque photo
    // goes through the scale by our own sampling) and filled (where a rectangle is stored straight).
    BezierPath triangle;
    triangle.moveTo({0, 0});
    triangle.lineTo({40, 0});
    triangle.lineTo({0, 40});
    triangle.closePath();
    const ModelPtr photo = bitmapModel(quadrantImage(100, 80, QImage::Format_RGB32));
    const struct {
        const char* name;
        // The photo's top row lands at the largest y: blue at the top left of the painter's space.
        QColor inside;
        // The table's functions hold the photo and the triangle by reference, so both must stay
        // alive until the loop is done.
        std::function<void(const boost::shared_ptr<GraphicsContext>&)> draw;
    } cases[] = {
        {"a photo clipped", Qt::blue,
         [&](const auto& context) { context->clip(photo, triangle, {TransformAndClip(scaling(0.5, 0.5))}); }},
        {"a photo clipped by its placement", Qt::blue,
         [&](const auto& context) { context->transform(photo, scaling(0.5, 0.5), {TransformAndClip({}, triangle)}); }},
        {"a fill of the triangle", Qt::red,
         [&](const auto& context) {
             context->fillBezierPath(triangle, colorOf(Qt::red), Orbel::Imaging::CompositionModeSourceOver, {}, {});
         }},
        {"a fill clipped", Qt::red,
         [&](const auto& context) { fillAll(context, {TransformAndClip({}, triangle)}, Qt::red); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(60, 50, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the image is probed. The context is a
            // temporary that receives a plain pointer to the painter and is gone before the
            // painter is.
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            c.draw(Orbel::Imaging::makeGraphicsContextForQPainter(&painter));
        }
        EXPECT_TRUE(pixelNear(image, 5, 5, c.inside, 4));
        EXPECT_TRUE(pixelNear(image, 35, 35, kPlacementTransparent));
        // Where the triangle keeps its legs of 40, this pixel is within the bounds but past the
        // slanted edge, as 39 + 3 is more than 40. A drawing that took the bounds for the shape
        // would colour it.
        EXPECT_TRUE(pixelNear(image, 39, 3, kPlacementTransparent));
    }
}
