// The raster fill of whole-pixel rectangles against the painter's own fill, and the fills it leaves to it.
#include "Imaging/Painter/RectangleFill.h"
#include "Support/PixelAssertions.h"

#include <gtest/gtest.h>

#include <QPainterPath>
#include <QTransform>

#include <functional>

namespace {

using Kinemora::Testing::imagesNear;
using Orbel::Imaging::fillRasterRectangle;

// A 30 x 20 image with a pattern of its own, so that a fill that blends or misses shows.
QImage patterned(QImage::Format format)
{
    // Painted in straight ARGB32 first and converted at the end, so that every format starts from
    // the same picture.
    QImage image(30, 20, QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y) {
        // Alpha runs from 60 to 60 + 9 * 19 = 231, so no pixel starts out opaque or fully clear.
        // The colours stay in range too: the largest are 29 * 8 = 232 and 19 * 12 = 228.
        for (int x = 0; x < 30; ++x)
            image.setPixelColor(x, y, QColor(x * 8, y * 12, 100, 60 + 9 * ((x + y) % 20)));
    }
    return image.convertToFormat(format);
}

using FillSetup = std::function<void(QPainter&)>;

// The fill as the painter context draws it without the shortcut.
QImage paintersFill(QImage image, const QRectF& rectangle, const QColor& color, QPainter::CompositionMode mode,
                    const FillSetup& setup)
{
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Runs at the same point as in shortcutFill, after the hints and before the fill, so both ways
    // of filling meet the same painter state.
    setup(painter);
    painter.setCompositionMode(mode);
    QPainterPath path;
    path.addRect(rectangle);
    painter.fillPath(path, QBrush(color, Qt::SolidPattern));
    return image;
}

// The shortcut's answer and the image it leaves.
bool shortcutFill(QImage& image, const QRectF& rectangle, const QColor& color, QPainter::CompositionMode mode,
                  const FillSetup& setup)
{
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setup(painter);
    // The mode goes in as an argument and is not set on the painter, unlike in paintersFill.
    return fillRasterRectangle(painter, rectangle, color, mode);
}

// Does nothing, but has to be a real function: calling an empty std::function throws.
const FillSetup kNoFillSetup = [](QPainter&) {};

TEST(RectangleFill, StoresThePixelsThePaintersFillLeaves)
{
    // Takes (1, 4, 8, 20) to x 1 * 2 + 3 = 5, y 4 * 0.5 - 2 = 0, width 16 and height 10. The
    // fractional scale still ends on whole pixels.
    const FillSetup movedAndScaled = [](QPainter& p) {
        p.translate(3, -2);
        p.scale(2, 0.5);
    };
    // Takes x 1 to 9 onto 29 to 21. The left and right edges change places, so the fill has to put
    // them in order before it stores columns 21 to 28.
    const FillSetup mirrored = [](QPainter& p) {
        p.translate(30, 0);
        p.scale(-1, 1);
    };
    // Each of these replaces the pixels outright, whatever lay beneath: an opaque colour, a colour
    // put in place, or a clear, which ignores its colour. The rectangle beyond the image must be
    // cut to the 30 x 20 there are.
    const struct {
        const char* name;
        QRectF rectangle;
        QColor color;
        QPainter::CompositionMode mode;
        FillSetup setup;
    } cases[] = {
        {"opaque over", QRectF(2, 3, 20, 10), QColor(200, 40, 10), QPainter::CompositionMode_SourceOver, kNoFillSetup},
        {"opaque in place", QRectF(2, 3, 20, 10), QColor(0, 0, 0), QPainter::CompositionMode_Source, kNoFillSetup},
        {"transparent in place", QRectF(2, 3, 20, 10), QColor(0, 0, 0, 0), QPainter::CompositionMode_Source,
         kNoFillSetup},
        {"cleared", QRectF(2, 3, 20, 10), QColor(90, 90, 90, 90), QPainter::CompositionMode_Clear, kNoFillSetup},
        {"beyond the image", QRectF(-50, -50, 500, 500), QColor(10, 200, 30), QPainter::CompositionMode_SourceOver,
         kNoFillSetup},
        {"moved and scaled onto whole pixels", QRectF(1, 4, 8, 20), QColor(10, 200, 30),
         QPainter::CompositionMode_SourceOver, movedAndScaled},
        {"mirrored", QRectF(1, 4, 8, 10), QColor(10, 20, 230), QPainter::CompositionMode_SourceOver, mirrored},
    };
    for (const QImage::Format format :
         {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        for (const auto& c : cases) {
            // 32-bit RGB has no alpha to store, so the transparent and the cleared case are left
            // out for it. The next test expects the transparent one to be refused there.
            if (format == QImage::Format_RGB32 && c.color.alpha() != 255)
                continue;
            SCOPED_TRACE(::testing::Message() << c.name << ", format " << format);
            QImage image = patterned(format);
            // Stops at a refusal, because the image would then still hold the bare pattern and the
            // comparison would say nothing about the fill.
            ASSERT_TRUE(shortcutFill(image, c.rectangle, c.color, c.mode, c.setup));
            EXPECT_TRUE(imagesNear(image, paintersFill(patterned(format), c.rectangle, c.color, c.mode, c.setup), 0));
        }
    }
}

TEST(RectangleFill, LeavesToThePainterWhatItCannotStoreAlike)
{
    const QRectF rectangle(2, 3, 20, 10);
    const QColor red(200, 40, 10);
    // Each entry spoils a fill that is otherwise accepted. The quarter turn is refused although it
    // would keep the edges on whole pixels, and a width of 1e12 does not fit into an int.
    const struct {
        const char* name;
        QImage::Format format;
        QRectF rectangle;
        QColor color;
        QPainter::CompositionMode mode;
        FillSetup setup;
    } cases[] = {
        {"a translucent colour over", QImage::Format_ARGB32, rectangle, QColor(200, 40, 10, 128),
         QPainter::CompositionMode_SourceOver, kNoFillSetup},
        {"a blending mode", QImage::Format_ARGB32, rectangle, red, QPainter::CompositionMode_Multiply, kNoFillSetup},
        {"transparent on 32-bit RGB", QImage::Format_RGB32, rectangle, QColor(0, 0, 0, 0),
         QPainter::CompositionMode_Source, kNoFillSetup},
        {"a 24-bit image", QImage::Format_RGB888, rectangle, red, QPainter::CompositionMode_SourceOver, kNoFillSetup},
        {"an edge through a pixel", QImage::Format_ARGB32, QRectF(2.5, 3, 20, 10), red,
         QPainter::CompositionMode_SourceOver, kNoFillSetup},
        {"a rotation", QImage::Format_ARGB32, rectangle, red, QPainter::CompositionMode_SourceOver,
         [](QPainter& p) { p.rotate(90); }},
        {"a clip", QImage::Format_ARGB32, rectangle, red, QPainter::CompositionMode_SourceOver,
         [](QPainter& p) { p.setClipRect(0, 0, 10, 10); }},
        {"an opacity", QImage::Format_ARGB32, rectangle, red, QPainter::CompositionMode_SourceOver,
         [](QPainter& p) { p.setOpacity(0.5); }},
        {"a rectangle out of range", QImage::Format_ARGB32, QRectF(0, 0, 1e12, 10), red,
         QPainter::CompositionMode_SourceOver, kNoFillSetup},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = patterned(c.format);
        // Copies of a QImage share their pixels until one of them is written to, so this one keeps
        // the state before the attempt.
        const QImage before = image;
        EXPECT_FALSE(shortcutFill(image, c.rectangle, c.color, c.mode, c.setup));
        // A refusal must leave no trace, since the caller then has the painter draw the whole fill
        // on the same image.
        EXPECT_TRUE(image == before);
    }
    // A scaled device's own scale is not in the painter's transform.
    QImage scaled = patterned(QImage::Format_ARGB32);
    // With two device pixels a unit, the rectangle (2, 3, 20, 10) belongs at (4, 6, 40, 20) on the
    // device. The shortcut cannot learn that from the transform and has to refuse.
    scaled.setDevicePixelRatio(2);
    const QImage before = scaled;
    EXPECT_FALSE(shortcutFill(scaled, rectangle, red, QPainter::CompositionMode_SourceOver, kNoFillSetup));
    EXPECT_TRUE(scaled == before);
}

} // namespace
