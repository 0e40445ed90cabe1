// The fills and the text drawing of the views, probed on images drawn with y upwards.
#include "Support/PixelAssertions.h"

#include "UILibrary/Drawing/DrawingFunctions.h"

#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Font.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTextDocument>

using namespace Orbel;
using Kinemora::Testing::imagesNear;
using Kinemora::Testing::pixelNear;

namespace {

constexpr int imageWidth = 200;
constexpr int imageHeight = 100;

QImage whiteImage()
{
    QImage image(imageWidth, imageHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// A painter with the origin at the bottom left and y upwards, as the views draw.
void flipUp(QPainter& painter)
{
    painter.translate(0, imageHeight);
    painter.scale(1, -1);
}

Graphics::AttributedString blackText(const char* text)
{
    Graphics::AttributedStringAttributes attributes;
    attributes.font = Graphics::Font::boldSystemFontOfSize(24);
    attributes.hasFont = true;
    attributes.color = Graphics::Color::black();
    attributes.hasColor = true;
    return Graphics::AttributedString(Foundation::String(QString(text).toStdWString()), attributes);
}

// Every pixel outside the rectangle (y down) is white.
::testing::AssertionResult whiteOutside(const QImage& image, const QRect& inside)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!inside.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is drawn";
    return ::testing::AssertionSuccess();
}

bool anyDark(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 64)
                return true;
    return false;
}

TEST(DrawingFunctions, AFilledRectangleUsesTheCompositionMode)
{
    QImage image = whiteImage();
    {
        QPainter painter(&image);
        flipUp(painter);
        const Graphics::Color halfRed(1, 0, 0, 0.5f);
        DrawFilledRect(painter, geometry::Rectangle(10, 10, 20, 20), halfRed, QPainter::CompositionMode_SourceOver);
        DrawFilledRect(painter, geometry::Rectangle(50, 10, 20, 20), halfRed, QPainter::CompositionMode_Source);
        // The painter's own mode is left as it was.
        EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
    }
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    // Blended over white, and replacing the white; both rectangles run from y 10 to 30 upwards.
    EXPECT_TRUE(pixelNear(straight, 20, 80, QColor(255, 127, 127)));
    EXPECT_TRUE(pixelNear(straight, 60, 80, QColor(255, 0, 0, 128)));
    EXPECT_TRUE(pixelNear(straight, 20, 60, Qt::white));
    EXPECT_TRUE(pixelNear(straight, 20, 91, Qt::white));
}

TEST(DrawingFunctions, GradientsRunFromTheStartPointToTheEndPoint)
{
    QImage image = whiteImage();
    {
        QPainter painter(&image);
        flipUp(painter);
        DrawGradientFilledRect(painter, geometry::Rectangle(0, 0, 100, 100), geometry::Point(0, 0),
                               geometry::Point(100, 0), Graphics::Color::black(), Graphics::Color::white());
        DrawGradientFilledRoundedRect(painter, geometry::Rectangle(110, 10, 80, 80), 20, geometry::Point(0, 10),
                                      geometry::Point(0, 90), Graphics::Color::red(), Graphics::Color::blue());
    }
    EXPECT_TRUE(pixelNear(image, 0, 50, Qt::black, 4));
    EXPECT_TRUE(pixelNear(image, 50, 50, QColor(128, 128, 128), 4));
    EXPECT_TRUE(pixelNear(image, 99, 50, Qt::white, 4));
    // Red at the bottom (y 10 upwards), blue at the top; the rounded corners are left white.
    EXPECT_TRUE(pixelNear(image, 150, 88, Qt::red, 8));
    EXPECT_TRUE(pixelNear(image, 150, 11, Qt::blue, 8));
    EXPECT_TRUE(pixelNear(image, 111, 11, Qt::white));
    EXPECT_TRUE(pixelNear(image, 188, 88, Qt::white));
}

TEST(DrawingFunctions, TextAtAPointReadsUprightWithItsBottomLeftCornerThere)
{
    const Graphics::AttributedString text = blackText("Tg");
    const auto document = Graphics::getQTextDocument(text);
    const QSizeF size = document->size();
    ASSERT_LT(size.height(), 80);

    QImage drawn = whiteImage();
    {
        QPainter painter(&drawn);
        flipUp(painter);
        DrawAttributedString(painter, text, geometry::Point(10, 10));
    }
    // The same document drawn by Qt the usual way, its top-left corner where the block's top lands.
    QImage expected = whiteImage();
    {
        QPainter painter(&expected);
        painter.translate(10, imageHeight - 10 - size.height());
        document->drawContents(&painter);
    }
    EXPECT_TRUE(anyDark(drawn));
    EXPECT_TRUE(imagesNear(drawn, expected, 8));
}

TEST(DrawingFunctions, TextInANarrowRectangleShowsOnlyItsCentredPart)
{
    const Graphics::AttributedString text = blackText("MMMMMMMM");
    const geometry::Size size = text.size();
    ASSERT_GT(size.width, 60);
    const geometry::Rectangle narrow(70, 20, 40, 60);

    QImage clipped = whiteImage();
    {
        QPainter painter(&clipped);
        flipUp(painter);
        DrawAttributedString(painter, text, narrow);
        EXPECT_FALSE(painter.hasClipping());
    }
    // The rectangle runs from x 70 to 110 and from y 20 to 80 upwards: rows 20 to 80 downwards.
    EXPECT_TRUE(whiteOutside(clipped, QRect(70, 20, 40, 60)));
    EXPECT_TRUE(anyDark(clipped));

    // Without the clip, the text is centred on the rectangle's centre.
    QImage whole = whiteImage();
    {
        QPainter painter(&whole);
        flipUp(painter);
        DrawAttributedString(painter, text, geometry::Point(90 - size.width / 2, 50 - size.height / 2));
    }
    EXPECT_TRUE(imagesNear(clipped.copy(70, 20, 40, 60), whole.copy(70, 20, 40, 60), 0));
}

} // namespace
