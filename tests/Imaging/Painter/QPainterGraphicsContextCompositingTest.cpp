// Fills, composites, layers and colour operations of the painter context.
#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/Images/MonochromeOperation.h"
#include "Imaging/Images/PixelOperation.h"
#include "Imaging/Images/PixelOperations.h"
#include "Imaging/Models/ImageModel_Convolution.h"
#include "OrbelFoundation/Exception.h"
#include "PainterTestSupport.h"
#include "Support/PixelAssertions.h"

#include <gtest/gtest.h>

#include <QLinearGradient>

#include <limits>
#include <utility>
#include <vector>

using namespace Kinemora::Testing;
using Orbel::geometry::Rectangle;
using Orbel::Graphics::BezierPath;
using Orbel::Graphics::TransformAndClip;
using Orbel::Imaging::CompositionModeSourceOver;

namespace {

const QColor kTransparent(0, 0, 0, 0);
const QColor kHalfGray(128, 128, 128);

// Fills with source-over and no further options; with the default list the path is taken in the
// painter's own coordinates.
void fill(const boost::shared_ptr<GraphicsContext>& context, const BezierPath& path, const QColor& color,
          const TransformAndClipList& list = {})
{
    context->fillBezierPath(path, colorOf(color), CompositionModeSourceOver, list, {});
}

// Wraps a model so that drawing it goes through the context's alpha(), even at 1.0. The lambda
// holds its own ModelPtr, so the result may outlive the caller's.
ModelPtr alphaModel(const ModelPtr& model, float alpha)
{
    return makeModel(model->extent(), [model, alpha](auto context, const TransformAndClipList& list) {
        context->alpha(model, alpha, list);
    });
}

} // namespace

// An empty path stands for a very large square and not for nothing. The move brings its right edge
// into view: pixel 9 covers user x 15999 to 16000 and is filled, pixel 10 starts at 16000 and
// stays clear.
TEST(QPainterGraphicsContextFills, EmptyPathFillsTheSquareOf16000AroundTheOrigin)
{
    Canvas canvas(20, 20);
    // Device x = user x - 15990, so user x = 16000 is device x = 10.
    canvas.painter->translate(-15990, 0);
    fill(canvas.context, BezierPath(), Qt::red);
    const QImage& image = canvas.finish();
    EXPECT_TRUE(pixelNear(image, 9, 5, Qt::red));
    EXPECT_TRUE(pixelNear(image, 10, 5, kTransparent));
}

// The clip covers columns 5 to 14 and rows 6 to 17. The first and last pixels inside must be
// filled and the neighbours to the left, right and below clear, so an edge off by one pixel shows.
TEST(QPainterGraphicsContextFills, EmptyPathWithAClipFillsExactlyTheClip)
{
    Canvas canvas(40, 40);
    fill(canvas.context, BezierPath(), Qt::red,
         {TransformAndClip({}, BezierPath::fromRectangle(Rectangle(5, 6, 10, 12)))});
    const QImage& image = canvas.finish();
    EXPECT_TRUE(pixelNear(image, 5, 6, Qt::red));
    EXPECT_TRUE(pixelNear(image, 14, 17, Qt::red));
    EXPECT_TRUE(pixelNear(image, 4, 10, kTransparent));
    EXPECT_TRUE(pixelNear(image, 15, 10, kTransparent));
    EXPECT_TRUE(pixelNear(image, 10, 18, kTransparent));
}

// Scaled by 10, the rectangle measures 12800 x 7200 device pixels against a canvas of 30 x 30, and
// must still reach both of the canvas's far corners.
TEST(QPainterGraphicsContextFills, SolidBackgroundUnderALargeScaleStillFills)
{
    Canvas canvas(30, 30);
    fill(canvas.context, BezierPath::fromRectangle(Rectangle(0, 0, 1280, 720)), Qt::blue,
         {TransformAndClip(scaling(10, 10))});
    const QImage& image = canvas.finish();
    EXPECT_TRUE(pixelNear(image, 0, 0, Qt::blue));
    EXPECT_TRUE(pixelNear(image, 29, 29, Qt::blue));
}

TEST(QPainterGraphicsContextFills, GradientFollowsTheListsTransform)
{
    // The axis from 0 to 100 is moved to 100 to 200. Before it the first colour goes on (x = 50),
    // halfway it is grey (x = 150), and past it the last colour goes on (x = 210). The tolerance
    // of 3 takes in the pixel centres: x = 100.5 is already half a percent, about one level, along
    // the ramp.
    Canvas canvas(220, 4);
    const Orbel::Imaging::GradientStops stops{{0.0f, colorOf(Qt::black)}, {1.0f, colorOf(Qt::white)}};
    canvas.context->linearGradientFillBezierPath({0, 0}, {100, 0}, stops, CompositionModeSourceOver,
                                                 {TransformAndClip(translation(100, 0))}, {});
    const QImage& image = canvas.finish();
    EXPECT_TRUE(pixelNear(image, 50, 1, Qt::black, 3));
    EXPECT_TRUE(pixelNear(image, 100, 1, Qt::black, 3));
    EXPECT_TRUE(pixelNear(image, 150, 1, kHalfGray, 3));
    EXPECT_TRUE(pixelNear(image, 210, 1, Qt::white, 3));
}

// The model's extent does not bound the result: the model ends at x = 10, yet the white reaches
// the canvas's last pixel.
TEST(QPainterGraphicsContextComposites, InvertGivesWhiteWhereTheModelIsTransparent)
{
    Canvas canvas(30, 20);
    canvas.context->invert(solidModel(Rectangle(0, 0, 10, 20), Qt::red), {});
    const QImage& image = canvas.finish();
    EXPECT_TRUE(pixelNear(image, 5, 5, kTransparent));
    EXPECT_TRUE(pixelNear(image, 15, 5, Qt::white));
    EXPECT_TRUE(pixelNear(image, 29, 19, Qt::white));
}

// Only the background's alpha counts, for the black of the circle leaves the orange as it is.
// Pixel (12, 12) lies in the circle's bounding box but some 25 from its centre, beyond the radius
// of 20, so it must stay clear.
TEST(QPainterGraphicsContextComposites, MultiplyKeepsTheForegroundWhereTheBackgroundIsOpaque)
{
    Canvas canvas(60, 60);
    const ModelPtr circle = makeModel(Rectangle(10, 10, 40, 40), [](auto context, const TransformAndClipList& list) {
        context->fillBezierPath(BezierPath::fromEllipse(Rectangle(10, 10, 40, 40)), colorOf(QColor(0, 0, 0, 255)),
                                CompositionModeSourceOver, list, {});
    });
    const QColor orange(255, 128, 0);
    canvas.context->multiply(solidModel(Rectangle(0, 0, 60, 60), orange), circle, {});
    const QImage& image = canvas.finish();
    EXPECT_TRUE(pixelNear(image, 30, 30, orange));
    EXPECT_TRUE(pixelNear(image, 12, 12, kTransparent));
    EXPECT_TRUE(pixelNear(image, 55, 30, kTransparent));
}

// On the left the reds make 200 + 100 = 300 and stop at 255 instead of wrapping to 44; on the
// right only the first model has pixels, and its colour stays as it was.
TEST(QPainterGraphicsContextComposites, AddSumsTheChannels)
{
    Canvas canvas(20, 20);
    canvas.context->add(solidModel(Rectangle(0, 0, 20, 20), QColor(200, 0, 0)),
                        solidModel(Rectangle(0, 0, 10, 20), QColor(100, 0, 255)), {});
    const QImage& image = canvas.finish();
    EXPECT_TRUE(pixelNear(image, 5, 5, QColor(255, 0, 255)));
    EXPECT_TRUE(pixelNear(image, 15, 5, QColor(200, 0, 0)));
}

// Inputs wider than an enclosing layer in their own coordinates are not cut: a multiply whose inputs span
// (0, 0, 400, 100), halved and drawn inside an alpha layer of 200 x 50.
TEST(QPainterGraphicsContextComposites, MultiplyAndAddInsideASmallerLayerKeepTheirWholeInputs)
{
    using Combine = void (GraphicsContext::*)(ModelPtr, ModelPtr, const TransformAndClipList&);
    // Both operations take the same arguments, so one body tests them through a pointer to the
    // member function.
    const std::pair<const char*, Combine> operations[] = {{"multiply", &GraphicsContext::multiply},
                                                          {"add", &GraphicsContext::add}};
    for (const auto& [name, boundCombine] : operations) {
        SCOPED_TRACE(name);
        const Combine combine = boundCombine; // a structured binding cannot be captured before C++20
        const ModelPtr foreground = solidModel(Rectangle(0, 0, 400, 100), Qt::red);
        // Opaque black gives the same result for both: multiplying by its alpha keeps the red, and
        // adding its colour adds nothing.
        const ModelPtr background = solidModel(Rectangle(0, 0, 400, 100), QColor(0, 0, 0, 255));
        const ModelPtr combined =
            makeModel(Rectangle(0, 0, 400, 100), [=](auto context, const TransformAndClipList& list) {
                ((*context).*combine)(foreground, background, list);
            });
        // Halved, the inputs cover 200 x 50 of the canvas, while in their own coordinates they are
        // still 400 wide.
        const ModelPtr halved = transformedModel(combined, scaling(0.5, 0.5), Rectangle(0, 0, 200, 50));
        Canvas canvas(220, 60);
        canvas.context->drawImageModel(alphaModel(halved, 1.0f));
        const QImage& image = canvas.finish();
        EXPECT_TRUE(pixelNear(image, 50, 25, Qt::red));
        // This is the telling pixel: device x = 150 is x = 300 in the inputs. Had they been cut to
        // the layer's width of 200 in their own coordinates, the red would end at device x = 100.
        EXPECT_TRUE(pixelNear(image, 150, 25, Qt::red));
        EXPECT_TRUE(pixelNear(image, 205, 25, kTransparent));
    }
}

TEST(QPainterGraphicsContextComposites, BlendFollowsTheMasksAlpha)
{
    struct Case {
        int maskAlpha;
        QColor expected;
    };
    // The mask is white throughout and only its alpha changes: at 128 of 255 the result takes 128
    // of red and the remaining 127 of blue.
    const Case cases[] = {{255, Qt::red}, {0, Qt::blue}, {128, QColor(128, 0, 127)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maskAlpha);
        Canvas canvas(20, 20);
        canvas.context->blend(solidModel(Rectangle(0, 0, 20, 20), Qt::red),
                              solidModel(Rectangle(0, 0, 20, 20), Qt::blue),
                              solidModel(Rectangle(0, 0, 20, 20), QColor(255, 255, 255, c.maskAlpha)), {});
        EXPECT_TRUE(pixelNear(canvas.finish(), 10, 10, c.expected, 3));
    }
}

// Red covers x 0 to 20 and blue 10 to 30, so x = 5, 15 and 25 sample red alone, both, and blue
// alone.
TEST(QPainterGraphicsContextComposites, CompositedOverAndDestinationIn)
{
    const ModelPtr foreground = solidModel(Rectangle(0, 0, 20, 20), Qt::red);
    const ModelPtr background = solidModel(Rectangle(10, 0, 20, 20), Qt::blue);
    {
        Canvas canvas(40, 20);
        canvas.context->composited(foreground, background, CompositionModeSourceOver, {});
        const QImage& image = canvas.finish();
        EXPECT_TRUE(pixelNear(image, 5, 5, Qt::red));
        EXPECT_TRUE(pixelNear(image, 15, 5, Qt::red));
        EXPECT_TRUE(pixelNear(image, 25, 5, Qt::blue));
    }
    {
        Canvas canvas(40, 20);
        // With this mode the red stays only where the blue lies as well, and no blue is seen, not
        // even at x = 25 where it stands alone.
        canvas.context->composited(foreground, background, Orbel::Imaging::CompositionModeDestinationIn, {});
        const QImage& image = canvas.finish();
        EXPECT_TRUE(pixelNear(image, 5, 5, kTransparent));
        EXPECT_TRUE(pixelNear(image, 15, 5, Qt::red));
        EXPECT_TRUE(pixelNear(image, 25, 5, kTransparent));
    }
}

TEST(QPainterGraphicsContextComposites, AlphaIsClampedAndThePaintersOpacityRestored)
{
    struct Case {
        float alpha;
        int expectedAlpha;
    };
    // Values outside 0 to 1 go to the nearer end. NaN is listed because it fails every comparison,
    // so a clamp has to treat it with care; it must come out as fully transparent.
    const Case cases[] = {{1.5f, 255}, {0.5f, 128}, {-0.2f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        Canvas canvas(20, 20);
        canvas.context->alpha(solidModel(Rectangle(0, 0, 20, 20), Qt::red), c.alpha, {});
        EXPECT_EQ(canvas.painter->opacity(), 1.0);
        EXPECT_NEAR(qAlpha(canvas.finish().pixel(10, 10)), c.expectedAlpha, 2);
    }
    Canvas canvas(4, 4);
    // Starting from 0.75 tells restoring apart from resetting: a context that simply set the
    // opacity back to 1 would pass the loop above and fail here.
    canvas.painter->setOpacity(0.75);
    canvas.context->alpha(solidModel(Rectangle(0, 0, 4, 4), Qt::red), 0.5f, {});
    EXPECT_EQ(canvas.painter->opacity(), 0.75);
}

TEST(QPainterGraphicsContextComposites, DissolveMixesFromAndTo)
{
    struct Case {
        float weight;
        QColor expected;
    };
    // The weight belongs to the second model: 0 shows the first alone, 1 the second alone.
    const Case cases[] = {{0.0f, Qt::red}, {0.5f, QColor(128, 0, 127)}, {1.0f, Qt::blue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        Canvas canvas(20, 20);
        canvas.context->drawDissolveTransition(solidModel(Rectangle(0, 0, 20, 20), Qt::red),
                                               solidModel(Rectangle(0, 0, 20, 20), Qt::blue), {}, c.weight);
        EXPECT_TRUE(pixelNear(canvas.finish(), 10, 10, c.expected, 3));
    }
}

// A dissolve of opaque pictures on the raster engine stays opaque at every weight, so over a black
// background it does not darken: a picture dissolved into itself is that picture at every weight, and
// red into blue is the exact mix. Letterboxed alike (empty in both), the border stays empty.
TEST(QPainterGraphicsContextComposites, ADissolveOfOpaquePicturesIsTheExactOpaqueMix)
{
    // The picture takes rows 4 to 15 of 20, which leaves a border above and below where both
    // models are empty.
    const Rectangle picture(0, 4, 20, 12);
    const QColor grey(200, 150, 90);
    for (const float weight : {0.1f, 0.3f, 0.5f, 0.77f}) {
        SCOPED_TRACE(weight);
        Canvas same(20, 20);
        // The black shows any loss of alpha as darkening. Two source-over drawings at half opacity
        // would cover only 1 - 0.5 * 0.5 = 0.75, and a red of 200 would come out as 150.
        same.image.fill(Qt::black);
        same.context->drawDissolveTransition(solidModel(picture, grey), solidModel(picture, grey), {}, weight);
        const QImage sameImage = same.finish();
        EXPECT_TRUE(pixelNear(sameImage, 10, 10, grey, 0));
        EXPECT_TRUE(pixelNear(sameImage, 10, 1, Qt::black, 0));

        // This canvas is left without a background, so the alpha of the mix itself can be read: it
        // must be 255, where blending over black would hide a shortfall.
        Canvas mixed(20, 20);
        mixed.context->drawDissolveTransition(solidModel(picture, Qt::red), solidModel(picture, Qt::blue), {}, weight);
        const QImage mixedImage = mixed.finish();
        const QRgb middle = mixedImage.pixel(10, 10);
        EXPECT_EQ(qAlpha(middle), 255);
        // Red falls as blue rises: at a weight of 0.3 they are 178.5 and 76.5, and one level is
        // left for rounding.
        EXPECT_NEAR(qRed(middle), 255 * (1 - weight), 1);
        EXPECT_NEAR(qBlue(middle), 255 * weight, 1);
        // Compared as a whole word, so that no colour may be left under the clear alpha of the
        // border either.
        EXPECT_EQ(mixedImage.pixel(10, 1), 0u);
    }
}

// The frame a movie renders into is straight ARGB32, and the placement of its layers carries float scales
// a hair off one: the opaque mix lands on it pixel for pixel, the letterbox keeping the frame's black.
TEST(QPainterGraphicsContextComposites, ADissolveLandsOnTheFrameByWholePixels)
{
    const Rectangle picture(0, 4, 40, 22);
    const struct {
        const char* name;
        // The vertical scale of 1.0000012 moves the picture's lower edge from 26 to about
        // 26.00003. That is far too little to be seen, but enough to defeat an exact comparison
        // with 1.
        double dx, dy, scaleY;
    } placements[] = {
        {"unmoved", 0, 0, 1.0},
        {"a scale a hair off one", 0, 0, 1.0000012},
        {"moved by whole pixels", 3, -2, 1.0},
    };
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const auto& p : placements) {
            SCOPED_TRACE(::testing::Message() << p.name << ", format " << format);
            QImage frame(40, 30, format);
            frame.fill(Qt::black);
            QPainter painter(&frame);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            painter.translate(p.dx, p.dy);
            painter.scale(1.0, p.scaleY);
            // At a weight of 0.25 the mix is 0.75 * 240 = 180 red, 0.25 * 200 = 50 green, and 0.75
            // * 20 + 0.25 * 100 = 40 blue.
            Orbel::Imaging::makeGraphicsContextForQPainter(&painter)->drawDissolveTransition(
                solidModel(picture, QColor(240, 0, 20)), solidModel(picture, QColor(0, 200, 100)), {}, 0.25f);
            // The painter is ended before the frame is read, since it is still in scope.
            painter.end();
            // The picture's first row on the frame: 4, or 2 when moved by -2. Its 22 rows then end
            // at top + 21.
            const int top = 4 + int(p.dy);
            // The middle, the picture's top left pixel and its last row at the frame's right edge:
            // rows blended with the black would show first at the outer ones.
            for (const QPoint& inside : {QPoint(20, top + 10), QPoint(int(p.dx), top), QPoint(39, top + 21)})
                EXPECT_TRUE(pixelNear(frame, inside.x(), inside.y(), QColor(180, 50, 40), 1))
                    << inside.x() << "," << inside.y();
            // The rows directly above and below must be pure black, so nothing of the picture may
            // spill over its edge.
            EXPECT_TRUE(pixelNear(frame, 20, top - 1, Qt::black, 0));
            EXPECT_TRUE(pixelNear(frame, 20, top + 22, Qt::black, 0));
        }
    }
}

TEST(QPainterGraphicsContextPixels, PixelateDrawsBlocksThatCoverTheExtent)
{
    const Rectangle extent(10, 20, 100, 50);
    // An opaque bitmap of a different colour in every column, moved to the extent's corner.
    QImage columns(100, 50, QImage::Format_ARGB32);
    // The hue steps by 7 of 360 degrees, numbers without a common factor, so no hue returns within
    // the 100 columns and a block that kept its columns would show.
    for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 50; ++y)
            columns.setPixelColor(x, y, QColor::fromHsv((x * 7) % 360, 255, 255));
    }
    const auto source = boost::make_shared<Orbel::Imaging::ImageBitmapSource>(Orbel::Imaging::makeImage(columns));
    const ModelPtr stripes = makeModel(extent, [source](auto context, const TransformAndClipList& list) {
        // The list passed in is const, so a copy is extended. The move goes at the end, where it
        // acts on the bitmap before the transforms already in the list.
        TransformAndClipList placed(list);
        placed.emplace_back(translation(10, 20));
        context->drawBitmapSource(source, placed);
    });
    Canvas canvas(130, 80);
    // Without smoothing the enlarged blocks keep hard edges; bilinear drawing would blend
    // neighbouring blocks, and opposite corners of a block would not match.
    canvas.painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    canvas.context->pixelate(stripes, 10.0f, {});
    const QImage image = canvas.finish().convertToFormat(QImage::Format_ARGB32);
    // The extent of 100 x 50 holds 10 x 5 blocks of 10, counted from its corner (10, 20) and not
    // from the canvas's. Each must be opaque and have the same colour in its first and last pixel.
    for (int blockY = 0; blockY < 5; ++blockY) {
        for (int blockX = 0; blockX < 10; ++blockX) {
            const int left = 10 + blockX * 10;
            const int top = 20 + blockY * 10;
            const QRgb first = image.pixel(left, top);
            EXPECT_EQ(qAlpha(first), 255);
            EXPECT_EQ(image.pixel(left + 9, top + 9), first) << "block " << blockX << ", " << blockY;
        }
    }
    // The four samples lie one pixel outside the extent, which spans x 10 to 109 and y 20 to 69,
    // so the blocks must not reach beyond it.
    EXPECT_EQ(qAlpha(image.pixel(9, 30)), 0);
    EXPECT_EQ(qAlpha(image.pixel(110, 30)), 0);
    EXPECT_EQ(qAlpha(image.pixel(50, 19)), 0);
    EXPECT_EQ(qAlpha(image.pixel(50, 70)), 0);
}

TEST(QPainterGraphicsContextPixels, PixelateWithBlocksBelowOnePixelDrawsTheModelUnchanged)
{
    // Zero, negative and NaN sizes are treated like a size below one: no division by them may
    // empty or distort the picture.
    for (float scale : {0.5f, 0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Canvas canvas(10, 10);
        canvas.context->pixelate(solidModel(Rectangle(0, 0, 10, 10), Qt::green), scale, {});
        EXPECT_TRUE(pixelNear(canvas.finish(), 5, 5, Qt::green));
    }
}

TEST(QPainterGraphicsContextPixels, PixelOperationVisitsEveryPixelRowByRowFromTheExtentsCorner)
{
    Canvas canvas(10, 10);
    std::vector<std::pair<int, int>> calls;
    // Extent (2.5, 1.5, 3, 2) rounds outward to the 4 x 3 pixels from (2, 1).
    const ModelPtr model = solidModel(Rectangle(2.5f, 1.5f, 3, 2), Qt::red);
    // The operation is handed coordinates counted from the rounded extent's corner: its (0, 0) is
    // the canvas's pixel (2, 1).
    canvas.context->pixelOperation(model,
                                   [&calls](Orbel::Imaging::RGBA, int x, int y) {
                                       calls.emplace_back(x, y);
                                       // The arguments run alpha, red, green, blue, so the first
                                       // pixel becomes green and the others black.
                                       return Orbel::Imaging::makeRGBA(255, 0, x == 0 && y == 0 ? 255 : 0, 0);
                                   },
                                   {});
    std::vector<std::pair<int, int>> expected;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            expected.emplace_back(x, y);
    // Comparing the whole list fixes the order as well as the count: x runs fastest, and no pixel
    // is visited twice or left out.
    EXPECT_EQ(calls, expected);
    const QImage& image = canvas.finish();
    EXPECT_TRUE(pixelNear(image, 2, 1, Qt::green));
    // Pixel (5, 3) is the last of the 4 x 3 block, and (6, 3) the first one past it.
    EXPECT_TRUE(pixelNear(image, 5, 3, Qt::black));
    EXPECT_TRUE(pixelNear(image, 6, 3, kTransparent));
}

namespace {

// Fine detail: any pixel the shrink reads that the operation missed shows.
QImage detailImage(int width, int height)
{
    // Every pixel is opaque, so inverting or tinting its colour involves no alpha.
    QImage detail(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            detail.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 71) % 256, (x * y) % 256));
    }
    return detail;
}

// One bitmap pixel to one unit, with the extent at the origin. The lambda shares ownership of the
// source, so the model can be drawn after this function has returned.
ModelPtr bitmapModel(const QImage& image)
{
    const auto source = boost::make_shared<Orbel::Imaging::ImageBitmapSource>(Orbel::Imaging::makeImage(image));
    return makeModel(
        Rectangle(0, 0, float(image.width()), float(image.height())),
        [source](auto context, const TransformAndClipList& list) { context->drawBitmapSource(source, list); });
}

// The moves are in canvas pixels, since the painter is moved before it is scaled.
struct ShrinkCase {
    const char* name;
    double scaleX;
    double scaleY;
    double dx;
    double dy;
    bool smooth;
    // Whether the operation may leave pixels alone.
    bool shortened;
};

} // namespace

// Shrunk strongly onto the canvas, as a pixelated picture's small layer is, the operation runs on far fewer
// pixels, and the canvas shows exactly what the whole operated layer shrunk shows: bilinear or nearest, by a
// whole or broken factor, mirrored, partly off the canvas (a cut layer, its edges' reads clamped).
TEST(QPainterGraphicsContextPixels, PixelOperationUnderAStrongShrinkGivesTheWholeOperationsPixels)
{
    const QImage detail = detailImage(400, 240);
    // The assignment shares the pixels until invertPixels() detaches them, so `detail` stays as it
    // was.
    QImage inverted = detail;
    inverted.invertPixels();
    const ShrinkCase cases[] = {
        {"twenty times, bilinear", 1.0 / 20, 1.0 / 20, 0, 0, true, true},
        {"twenty times, nearest", 1.0 / 20, 1.0 / 20, 0, 0, false, true},
        {"broken factors and a move, bilinear", 1.0 / 9.3, 1.0 / 13.7, 0.37, -0.61, true, true},
        {"broken factors and a move, nearest", 1.0 / 9.3, 1.0 / 13.7, 0.37, -0.61, false, true},
        {"mirrored, bilinear", -1.0 / 12, 1.0 / 12, 24, 0, true, true},
        {"mirrored upside down, nearest", 1.0 / 12, -1.0 / 12, 0, 16, false, true},
        {"partly off the canvas, bilinear", 1.0 / 11, 1.0 / 11, -13.4, 4.2, true, true},
        {"partly off the canvas, nearest", 1.0 / 11, 1.0 / 11, 9.7, -6.3, false, true},
        {"four times: every pixel", 1.0 / 4, 1.0 / 4, 0.5, 0.5, true, false},
    };
    for (const ShrinkCase& shrink : cases) {
        SCOPED_TRACE(shrink.name);
        const auto draw = [&shrink](const QImage& image, bool invert, int* calls) {
            Canvas canvas(24, 16);
            // Set explicitly for every case, as the pixels a shrink reads depend on it: one for
            // each canvas pixel with nearest, several with bilinear.
            canvas.painter->setRenderHint(QPainter::SmoothPixmapTransform, shrink.smooth);
            canvas.painter->translate(shrink.dx, shrink.dy);
            canvas.painter->scale(shrink.scaleX, shrink.scaleY);
            canvas.context->pixelOperation(bitmapModel(image),
                                           [invert, calls](Orbel::Imaging::RGBA pixel, int, int) {
                                               ++*calls;
                                               // Flips the three colour channels and keeps the
                                               // alpha, which is what invertPixels() did to the
                                               // reference.
                                               return invert ? pixel ^ 0x00ffffffu : pixel;
                                           },
                                           {});
            return canvas.finish();
        };
        int calls = 0;
        const QImage operated = draw(detail, true, &calls);
        int identityCalls = 0;
        // The reference is inverted beforehand and passes through an operation that changes
        // nothing. If the shortened operation skipped a pixel that the shrink reads, that pixel
        // would stay uninverted in `operated` but be inverted here, and the images would differ.
        const QImage expected = draw(inverted, false, &identityCalls);
        EXPECT_EQ(operated, expected);
        // Guards the upper limit below, which a drawing that never called the operation would also
        // meet.
        EXPECT_GT(calls, 0);
        // The limit is an eighth of the picture: 400 * 240 / 8 = 12000 calls. In the last case the
        // canvas shows (24 - 0.5) * 4 = 94 by (16 - 0.5) * 4 = 62 pixels of the layer, and each of
        // them must be visited.
        if (shrink.shortened)
            EXPECT_LT(calls, detail.width() * detail.height() / 8);
        else
            EXPECT_GE(calls, 94 * 62); // the visible part of the layer, all of it
    }
}

namespace {

// The model pixelated at blocks of 20 onto a transparent 420 x 240 canvas of that format.
QImage pixelatedOnCanvas(const ModelPtr& model, QImage::Format format)
{
    // The canvas has the size of the picture, so blocks of 20 divide it evenly into 21 x 12.
    QImage image(420, 240, format);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    Orbel::Imaging::makeGraphicsContextForQPainter(&painter)->pixelate(model, 20.0f, {});
    // Ended by hand because the image is returned while the painter is still in scope.
    painter.end();
    return image;
}

} // namespace

// The pixelated monochrome photo: the monochrome's full-size layer is shrunk to the pixelation's blocks, and
// the picture is that of the photo turned monochrome whole, on a straight-alpha canvas (whose own scaled
// drawing is not Qt's) as on a premultiplied one.
TEST(QPainterGraphicsContextPixels, PixelatedMonochromeIsThePixelationOfTheWholeMonochromePicture)
{
    const QImage detail = detailImage(420, 240);
    // Same colour and strength as the context is given below, so the rows tinted here hold what
    // its monochrome makes of every pixel.
    const Orbel::Imaging::MonochromeOperation monochrome(colorOf(QColor(230, 200, 120)), 0.8f);
    // The first scanLine() call detaches this copy, so `detail` keeps its own colours for the
    // other drawing.
    QImage tinted = detail;
    for (int y = 0; y < tinted.height(); ++y)
        monochrome.applyToRow(reinterpret_cast<Orbel::Imaging::RGBA*>(tinted.scanLine(y)), tinted.width());
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32}) {
        SCOPED_TRACE(format);
        const auto draw = [format](const ModelPtr& model) { return pixelatedOnCanvas(model, format); };
        // The whole picture made monochrome first, through the same layer (a monochrome of no strength).
        const auto monochromeOf = [](const QImage& image, float strength) {
            const ModelPtr photo = bitmapModel(image);
            return makeModel(photo->extent(), [photo, strength](auto context, const TransformAndClipList& list) {
                context->monochrome(photo, colorOf(QColor(230, 200, 120)), strength, list);
            });
        };
        // Both sides take the same path of layer, shrink and blocks, and so round alike; they can
        // differ only if the operation missed a pixel that the pixelation reads.
        EXPECT_EQ(draw(monochromeOf(detail, 0.8f)), draw(monochromeOf(tinted, 0.0f)));
    }
}

// The photo drawn through a shrink into the monochrome's layer, plain and blurred (the layer's rows the
// pixelation does not read left unwritten): the picture of the photo drawn whole, then made monochrome whole.
TEST(QPainterGraphicsContextPixels, PixelatedMonochromeOfAShrunkPhotoIsThatOfTheWholeDrawnPhoto)
{
    // Twice the size of the 420 x 240 extent, so the photo's own drawing already shrinks by half
    // before the pixelation shrinks the layer again.
    const QImage detail = detailImage(840, 480);
    const Orbel::Imaging::MonochromeOperation monochrome(colorOf(QColor(230, 200, 120)), 0.8f);
    Orbel::Imaging::ConvolutionKernel kernel;
    kernel.kernelSeparableGaussianWithSigma(1.2);
    // The weights are copied into a vector which the lambda captures by value, so the model does
    // not depend on the kernel's memory.
    const std::vector<int> weights(kernel.weights(), kernel.weights() + kernel.width());
    const auto source = boost::make_shared<Orbel::Imaging::ImageBitmapSource>(Orbel::Imaging::makeImage(detail));
    for (const bool blurred : {false, true}) {
        SCOPED_TRACE(blurred ? "blurred" : "plain");
        const ModelPtr photo = makeModel(Rectangle(0, 0, 420, 240),
                                         [source, blurred, weights](auto context, const TransformAndClipList& list) {
                                             Orbel::geometry::AffineTransform half;
                                             half.scale(0.5, 0.5, 1);
                                             TransformAndClipList shrunk(list);
                                             // Appended last, the halving acts on the bitmap
                                             // first, and whatever transforms the caller passed
                                             // then act on the halved photo.
                                             shrunk.emplace_back(half);
                                             if (blurred)
                                                 context->drawBlurredBitmapSource(source, weights, shrunk);
                                             else
                                                 context->drawBitmapSource(source, shrunk);
                                         });
        const auto monochromeOf = [](const ModelPtr& model, float strength) {
            return makeModel(model->extent(), [model, strength](auto context, const TransformAndClipList& list) {
                context->monochrome(model, colorOf(QColor(230, 200, 120)), strength, list);
            });
        };
        const auto pixelated = [](const ModelPtr& model) {
            return pixelatedOnCanvas(model, QImage::Format_ARGB32_Premultiplied);
        };
        // The photo drawn whole into a straight image, as into the layer, and made monochrome there.
        QImage whole(420, 240, QImage::Format_ARGB32);
        whole.fill(Qt::transparent);
        {
            // The same render hints as in pixelatedOnCanvas(), so that the photo is sampled alike
            // in both. The scope ends the painter before the pixels are read and changed.
            QPainter painter(&whole);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            Orbel::Imaging::makeGraphicsContextForQPainter(&painter)->drawImageModel(photo);
        }
        // Without this check a photo that drew nothing would leave both sides empty, and the
        // comparison would pass.
        ASSERT_EQ(qAlpha(whole.pixel(211, 117)), 255);
        for (int y = 0; y < whole.height(); ++y)
            monochrome.applyToRow(reinterpret_cast<Orbel::Imaging::RGBA*>(whole.scanLine(y)), whole.width());
        // A bitmap's top row lands at the model's largest y: the drawn rows go back in their stored order.
        EXPECT_EQ(pixelated(monochromeOf(photo, 0.8f)),
                  pixelated(monochromeOf(bitmapModel(whole.mirrored(false, true)), 0.0f)));
    }
}

// The extent is 5 high but has no width. Neither side may be rounded up to a pixel, so the
// operation is never called.
TEST(QPainterGraphicsContextPixels, PixelOperationOfAModelWithoutAreaDrawsNothing)
{
    Canvas canvas(10, 10);
    int calls = 0;
    canvas.context->pixelOperation(emptyModel(Rectangle(3, 3, 0, 5)),
                                   [&calls](Orbel::Imaging::RGBA pixel, int, int) {
                                       ++calls;
                                       return pixel;
                                   },
                                   {});
    EXPECT_EQ(calls, 0);
}

TEST(QPainterGraphicsContextPixels, ColourOperationsApplyTheirOperators)
{
    const ModelPtr model = solidModel(Rectangle(0, 0, 4, 4), QColor(128, 64, 32));
    using Apply = std::function<void(const boost::shared_ptr<GraphicsContext>&)>;
    // The expected values follow from (128, 64, 32). A brightness of 0.5 adds about 127 to each
    // channel, giving 255, 191 and 159. A gamma of 2 squares the share of 255: 128 gives 64, 64
    // gives 16 and 32 gives 4. A monochrome of strength 0 changes nothing.
    const std::pair<Apply, QColor> cases[] = {
        {[&](auto c) { c->colorMultiplied(model, 1, 1, 1, 0.5f, {}); }, QColor(128, 64, 32, 127)},
        {[&](auto c) { c->brightnessContrast(model, 0.5f, 1, {}); }, QColor(255, 191, 159)},
        {[&](auto c) { c->gammaAdjust(model, 2, {}); }, QColor(64, 16, 4)},
        {[&](auto c) { c->monochrome(model, colorOf(Qt::white), 0, {}); }, QColor(128, 64, 32)},
        {[&](auto c) {
             // The first four groups pass each channel through unchanged; the last raises every
             // colour by 10, so 128 becomes 138, while the alpha is already full and stays at 255.
             c->colorMatrix(model, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {0, 0, 0, 0, 10}, {});
         },
         QColor(138, 74, 42, 255)},
    };
    for (const auto& [apply, expected] : cases) {
        Canvas canvas(4, 4);
        // With Source the result replaces the canvas's pixels, so the halved alpha of the first
        // case arrives as it is.
        canvas.painter->setCompositionMode(QPainter::CompositionMode_Source);
        apply(canvas.context);
        // One level is allowed, as half of 255 and the gamma's powers are not whole numbers.
        EXPECT_TRUE(pixelNear(canvas.finish(), 1, 1, expected, 1));
    }
}

namespace {

// A picture reaching 100 million pixels every way that records the largest layer it is drawn into.
ModelPtr hugeSolid(const QColor& color, QSize& largestLayer)
{
    // Uncut, a layer of this extent would need 4e16 pixels, far more than can be allocated, so an
    // operation passes only by cutting its layers before making them.
    const Rectangle extent(-1e8f, -1e8f, 2e8f, 2e8f);
    return makeModel(extent, [extent, color, &largestLayer](auto context, const TransformAndClipList& list) {
        // Asked while the model is being drawn, the painter's device is the layer that the
        // operation made for it, or the canvas itself if it made none.
        const QPaintDevice* device = Orbel::Imaging::getQPainter(context)->device();
        // Takes the larger width and the larger height seen so far, so several drawings add up to
        // one upper bound. The size is held by reference and must outlive the model.
        largestLayer = largestLayer.expandedTo(QSize(device->width(), device->height()));
        fill(context, BezierPath::fromRectangle(extent), color, list);
    });
}

} // namespace

TEST(QPainterGraphicsContextLayers, LayersAreCutToWhatTheCanvasCanShow)
{
    using Operation = std::function<void(GraphicsContext&, const ModelPtr&, const ModelPtr&)>;
    // Each case uses the huge models in its own way. In the last the red channel is multiplied by
    // 0, which turns red to black and shows that the operation ran on the pixels that are visible.
    const struct {
        const char* name;
        Operation draw;
        QColor expected;
    } cases[] = {
        {"dissolve", [](auto& c, auto& red, auto& blue) { c.drawDissolveTransition(red, blue, {}, 1.0f); }, Qt::blue},
        {"alpha", [](auto& c, auto& red, auto&) { c.alpha(red, 1.0f, {}); }, Qt::red},
        {"multiply", [](auto& c, auto& red, auto& blue) { c.multiply(red, blue, {}); }, Qt::red},
        {"pixels",
         [](auto& c, auto& red, auto&) {
             c.pixelOperation(red, Orbel::Imaging::ColorMultipliedOperation{0.0f, 1.0f, 1.0f, 1.0f}, {});
         },
         Qt::black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A default QSize is invalid and so counts as empty, which lets the check below tell
        // whether a model was drawn at all. Both models report into this one size.
        QSize largestLayer;
        Canvas canvas(20, 10);
        c.draw(*canvas.context, hugeSolid(Qt::red, largestLayer), hugeSolid(Qt::blue, largestLayer));
        EXPECT_TRUE(pixelNear(canvas.finish(), 10, 5, c.expected, 3));
        // The canvas and a margin of two pixels on every side.
        EXPECT_FALSE(largestLayer.isEmpty());
        // The two margins make 4 pixels, and one more is left for rounding: at most 25 x 15 for
        // the canvas of 20 x 10.
        EXPECT_LE(largestLayer.width(), 20 + 4 + 1);
        EXPECT_LE(largestLayer.height(), 10 + 4 + 1);
    }
}
