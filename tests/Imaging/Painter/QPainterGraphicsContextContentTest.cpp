// Text with shadows, SVG canvases, the shadow blur over images, and rendering a model into an Image.
#include "Imaging/Images/BlurImage.h"
#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Painter/SVGPainter.h"
#include "Imaging/Painter/Shadow.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Font.h"
#include "OrbelFoundation/String.h"
#include "PainterTestSupport.h"
#include "Support/FailedCheck.h"
#include "Support/PixelAssertions.h"

#include <gtest/gtest.h>

#include <QFont>

using namespace Kinemora::Testing;
using Orbel::geometry::Rectangle;
using Orbel::Graphics::AttributedString;
using Orbel::Graphics::BezierPath;
using Orbel::Graphics::TransformAndClip;
using Orbel::Imaging::Image;

namespace {

// The font and the colour each come with a flag that is set alongside the value, so both are
// marked as present in the attributes.
AttributedString sampleText(const QColor& color)
{
    Orbel::Graphics::AttributedStringAttributes attributes;
    attributes.font = Orbel::Graphics::makeFont(QFont("DejaVu Sans", 20));
    attributes.hasFont = true;
    attributes.color = colorOf(color);
    attributes.hasColor = true;
    return AttributedString(Orbel::Foundation::String(L"Kinemora"), attributes);
}

// Offsets are in the units of the 240 unit canvas, not in pixels, so the displacement depends on
// the canvas height: a dx of 10 is 20 pixels at height 480.
boost::shared_ptr<Orbel::Imaging::Shadow> makeShadow(float dx, float dy, float blur, const QColor& color)
{
    auto shadow = boost::make_shared<Orbel::Imaging::Shadow>();
    shadow->m_offset[0] = dx;
    shadow->m_offset[1] = dy;
    shadow->m_blur = blur;
    shadow->m_color = colorOf(color);
    return shadow;
}

// Draws the sample with its origin at pixel (100, 40) and passes the canvas size as the drawing
// size, so the height in size also sets the text scale. A null shadow draws the text alone.
QImage drawnText(const QColor& color, const boost::shared_ptr<Orbel::Imaging::Shadow>& shadow,
                 const TransformAndClipList& list = {}, QSize size = QSize(720, 480))
{
    Canvas canvas(size.width(), size.height());
    canvas.context->drawText(sampleText(color), {float(size.width()), float(size.height())}, {100, 40}, shadow, list,
                             {}, {});
    // ARGB32 is not premultiplied, so a half transparent blue reads back as (0, 0, 255, 128) and
    // can be compared directly. paintedBounds also relies on these 32 bit pixels.
    return canvas.finish().convertToFormat(QImage::Format_ARGB32);
}

// Unites a 1 by 1 rectangle for each pixel whose alpha is not zero, however faint. An image with
// nothing painted gives back the initial null rectangle, which isEmpty() reports. The image must
// have 32 bits per pixel with alpha.
QRect paintedBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

TEST(QPainterGraphicsContextText, TextIsLaidOutForA240UnitCanvasFromItsOrigin)
{
    const QImage image = drawnText(Qt::black, nullptr);
    const double documentHeight = sampleText(Qt::black).size().height;
    const QRect bounds = paintedBounds(image);
    ASSERT_FALSE(bounds.isEmpty());
    // k = 480 / 240 = 2: the block covers y 40 to 40 + 2 D.
    EXPECT_GE(bounds.left(), 100);
    EXPECT_GE(bounds.top(), 40);
    EXPECT_LE(bounds.bottom(), 40 + 2 * documentHeight);
    // This is what proves the scaling: at a scale of 1 the painted height could not exceed the
    // document height, while the bound above would still hold.
    EXPECT_GT(bounds.height(), documentHeight);
}

TEST(QPainterGraphicsContextText, SharpShadowIsTheTextDisplacedInTheShadowColourAtTheFragmentsAlpha)
{
    struct Case {
        int textAlpha;
        int shadowAlpha;
    };
    for (const Case c : {Case{255, 255}, Case{128, 128}}) {
        SCOPED_TRACE(c.textAlpha);
        const QImage plain = drawnText(QColor(0, 0, 0, c.textAlpha), nullptr);
        // k = 2, so an offset of 10 units moves the shadow 20 pixels right.
        const QImage shadowed = drawnText(QColor(0, 0, 0, c.textAlpha), makeShadow(10, 0, 0, Qt::blue));
        // A probe is a fully covered text pixel whose neighbour 20 to the right is empty in the
        // plain drawing. In the shadowed drawing that neighbour can then hold shadow only, with no
        // text over it and no antialiased edge in the source.
        int probes = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x + 20 < plain.width(); ++x) {
                if (qAlpha(plain.pixel(x, y)) != c.textAlpha || qAlpha(plain.pixel(x + 20, y)) != 0)
                    continue;
                ++probes;
                ASSERT_TRUE(pixelNear(shadowed, x + 20, y, QColor(0, 0, 255, c.shadowAlpha), 2));
            }
        }
        // Without a minimum number of probes the test would pass even if no pixel had qualified.
        EXPECT_GT(probes, 20);
    }
}

TEST(QPainterGraphicsContextText, BlurredShadowSpreadsAndAnOversizedBlurStaysInsideTheCanvas)
{
    // With a zero offset the sharp shadow lies exactly under the text, so any extra width in the
    // blurred drawing comes from the blur.
    const QImage sharp = drawnText(Qt::black, makeShadow(0, 0, 0, Qt::blue));
    const QImage blurred = drawnText(Qt::black, makeShadow(0, 0, 2, Qt::blue));
    EXPECT_GT(paintedBounds(blurred).width(), paintedBounds(sharp).width());
    // A crafted document: a blur far wider than the canvas.
    const QImage huge = drawnText(Qt::black, makeShadow(0, 0, 100000, Qt::blue), {}, QSize(200, 60));
    EXPECT_FALSE(paintedBounds(huge).isEmpty());
}

TEST(QPainterGraphicsContextText, CollapsedPlacementDrawsNoText)
{
    // Scaling by zero maps the whole text to a single point, which must leave every pixel
    // transparent.
    const QImage image = drawnText(Qt::black, nullptr, {TransformAndClip(scaling(0, 0))});
    EXPECT_TRUE(paintedBounds(image).isEmpty());
}

namespace {

// Ignores the document and its placement and writes straight into the canvas image it is handed.
// With an invalid colour it leaves the canvas as received, which makes the canvas's initial
// content visible to the test.
class FillingSVGPainter : public Orbel::Imaging::SVGPainter {
public:
    explicit FillingSVGPainter(QColor color)
        : m_color(color)
    {
    }
    void renderSVG(boost::shared_ptr<Image> canvas, const Orbel::Foundation::Data&, const Orbel::Foundation::String&,
                   const Orbel::geometry::AffineTransform&, const TransformAndClipList&) override
    {
        if (m_color.isValid()) {
            QPainter painter(&Orbel::Imaging::getQImage(canvas));
            painter.fillRect(0, 0, 4, 4, m_color);
        }
    }

private:
    QColor m_color;
};

// The green background shows through wherever the SVG canvas is transparent, so opaque leftovers
// in that canvas would show up as another colour.
QImage drawnSVG()
{
    Canvas canvas(16, 16);
    canvas.image.fill(Qt::green);
    canvas.context->drawSVG(Orbel::Foundation::Data(), Orbel::Foundation::String(L"image/svg+xml"), {}, {}, {16, 16});
    return canvas.finish();
}

} // namespace

TEST(QPainterGraphicsContextSVG, CanvasStartsTransparent)
{
    // The test main installed the program's painter; this test swaps in its own and puts it back.
    Orbel::Imaging::SVGPainter* const installed = Orbel::Imaging::getSVGPainter();
    Orbel::Imaging::setSVGPainter(nullptr);
    EXPECT_TRUE(imagesNear(drawnSVG(), solidImage(16, 16, Qt::green), 0));

    // A default constructed QColor is invalid, so this painter leaves its canvas alone.
    FillingSVGPainter drawsNothing{QColor()};
    Orbel::Imaging::setSVGPainter(&drawsNothing);
    const QImage untouched = drawnSVG();
    FillingSVGPainter drawsRed{Qt::red};
    Orbel::Imaging::setSVGPainter(&drawsRed);
    const QImage red = drawnSVG();
    // The setter holds a plain pointer to a local painter, so the installed one has to be back
    // before the locals go out of scope.
    Orbel::Imaging::setSVGPainter(installed);

    EXPECT_TRUE(imagesNear(untouched, solidImage(16, 16, Qt::green), 0));
    EXPECT_TRUE(pixelNear(red, 1, 1, Qt::red));
    EXPECT_TRUE(pixelNear(red, 8, 8, Qt::green));
}

TEST(BlurImage, DestinationOfAnotherSizeFailsTheCheck)
{
    const auto source = boost::make_shared<Image>(10, 10);
    struct Case {
        unsigned width;
        unsigned height;
        const char* text;
    };
    // Each case changes one dimension of the 10 by 10 source, so exactly one of the two checks can
    // fail and its text is unambiguous.
    const Case cases[] = {
        {9, 10, "Imaging/ImageModel_Convolution:567: ASSERT FAILED pixels_wide == dst_image->pixelsWide()"},
        {10, 11, "Imaging/ImageModel_Convolution:568: ASSERT FAILED pixels_high == dst_image->pixelsHigh()"},
    };
    for (const Case& c : cases) {
        const auto blur = [&] { Orbel::Imaging::blurImage(source, boost::make_shared<Image>(c.width, c.height), 2); };
        EXPECT_EQ(Kinemora::Testing::failedCheckText(blur), c.text);
    }
}

TEST(BlurImage, KernelWiderThanTheImageIsBoundedAndAFlatImageStaysFlat)
{
    struct Case {
        int width;
        int height;
        float radius;
    };
    // The sizes include a kernel too wide for both sides (3 by 3), one too wide for the height of
    // 2, a single column and a fractional radius. Averaging equal pixels must return the same
    // colour, so a kernel that counted transparent pixels beyond the border would show at the
    // edges. The tolerance of 1 allows for rounding.
    for (const Case c : {Case{3, 3, 50}, Case{40, 2, 8}, Case{1, 7, 3}, Case{5, 5, 3.5f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " sigma " << c.radius);
        const QColor flat(40, 90, 200, 255);
        const boost::shared_ptr<Image> source = Orbel::Imaging::makeImage(solidImage(c.width, c.height, flat));
        const auto destination = boost::make_shared<Image>(unsigned(c.width), unsigned(c.height));
        Orbel::Imaging::blurImage(source, destination, c.radius);
        EXPECT_TRUE(imagesNear(Orbel::Imaging::getQImage(destination), solidImage(c.width, c.height, flat), 1));
    }
}

TEST(ImageFromImageModel, PixelBoxIsTheExtentRoundedOutward)
{
    struct Case {
        Rectangle extent;
        QSize size;
    };
    // Both edges are rounded, not the size: 0.5 to 2.5 becomes 0 to 3, three pixels for a width of
    // 2. On the negative side -1.5 to -0.5 becomes -2 to 0, two pixels, where truncation toward
    // zero would give one.
    const Case cases[] = {{Rectangle(0.5f, 0.5f, 2, 2), QSize(3, 3)},
                          {Rectangle(-1.5f, 2, 1, 1), QSize(2, 1)},
                          // No area: an empty image, nothing drawn.
                          {Rectangle(0, 0, 0, 5), QSize(0, 0)}};
    for (const Case& c : cases) {
        const boost::shared_ptr<Image> image = Image::imageFromImageModel(emptyModel(c.extent));
        ASSERT_TRUE(image);
        EXPECT_EQ(Orbel::Imaging::getQImage(image).size(), c.size) << c.extent;
    }
}

TEST(ImageFromImageModel, ModelIsMovedToTheCornerAndMirroredTopRowFirst)
{
    // Extent (-1.5, 2, 4, 3): pixel box (-2, 2)-(3, 5). The fill covers the model's bottom row, y 2 to 3.
    const ModelPtr model = makeModel(Rectangle(-1.5f, 2, 4, 3), [](auto context, const TransformAndClipList& list) {
        // The fill spans the full pixel box, x -2 to 3, although the extent only covers -1.5 to
        // 2.5. That way the outer columns 0 and 4 are solid red rather than half covered.
        context->fillBezierPath(BezierPath::fromRectangle(Rectangle(-2, 2, 5, 1)), colorOf(Qt::red),
                                Orbel::Imaging::CompositionModeSourceOver, list, {});
    });
    const QImage image = Orbel::Imaging::getQImage(Image::imageFromImageModel(model));
    ASSERT_EQ(image.size(), QSize(5, 3));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    // The model's y axis points up, so y 2 to 3 lands in the last image row, 2, and x -2 lands in
    // column 0. Without the mirroring the red would be in row 0.
    EXPECT_TRUE(pixelNear(image, 0, 2, Qt::red));
    EXPECT_TRUE(pixelNear(image, 4, 2, Qt::red));
    EXPECT_TRUE(pixelNear(image, 2, 0, QColor(0, 0, 0, 0)));
    EXPECT_TRUE(pixelNear(image, 2, 1, QColor(0, 0, 0, 0)));
}
