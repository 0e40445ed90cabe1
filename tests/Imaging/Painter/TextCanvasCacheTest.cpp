// The kept canvases of drawn text: a canvas is drawn again from the text whenever anything that makes its
// pixels differs (text, font, colour, shadow, canvas size, origin), and the shadow blurred around the text
// only is the whole canvas's blur.
#include "Imaging/Painter/TextCanvasCache.h"
#include "Imaging/Images/BlurImage.h"
#include "Imaging/Images/Image.h"
#include "Imaging/Painter/Shadow.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/Font.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/TextDocumentArchiving.h"
#include "PainterTestSupport.h"
#include "Support/PixelAssertions.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <memory>

using namespace Kinemora::Testing;
using Orbel::Imaging::Image;
using Orbel::Imaging::TextCanvasCache;

namespace {

// One set of inputs for a text drawing, read both by the context's drawing and by the reference
// drawing, so the two differ only in how they draw. The defaults put shadowed text well inside the
// frame, and a test case changes only the fields it is about. Shadow offsets and blur are in the
// text's units, scaled by the canvas height, while the origin is in pixels.
struct TextDrawing {
    std::wstring text = L"Kinemora";
    QString family = "DejaVu Sans";
    int points = 20;
    QColor color = Qt::white;
    bool shadowed = true;
    float shadowX = 2;
    float shadowY = -2;
    float shadowBlur = 3.5f;
    QColor shadowColor = QColor(0, 0, 0, 200);
    QSize size = QSize(480, 270);
    float originX = 60;
    float originY = 50;
};

Orbel::Graphics::AttributedString attributedText(const TextDrawing& drawing)
{
    Orbel::Graphics::AttributedStringAttributes attributes;
    attributes.font = Orbel::Graphics::makeFont(QFont(drawing.family, drawing.points));
    attributes.hasFont = true;
    attributes.color = colorOf(drawing.color);
    attributes.hasColor = true;
    return Orbel::Graphics::AttributedString(Orbel::Foundation::String(drawing.text), attributes);
}

// Draws through the context, so the result may come from a canvas already in the shared cache, and
// the drawing may leave its own canvas there. What a test sees therefore depends on the order of
// its calls.
QImage drawn(const TextDrawing& drawing)
{
    // Stays null for unshadowed text, which is how drawText is told to draw no shadow.
    boost::shared_ptr<Orbel::Imaging::Shadow> shadow;
    if (drawing.shadowed) {
        shadow = boost::make_shared<Orbel::Imaging::Shadow>();
        shadow->m_offset[0] = drawing.shadowX;
        shadow->m_offset[1] = drawing.shadowY;
        shadow->m_blur = drawing.shadowBlur;
        shadow->m_color = colorOf(drawing.shadowColor);
    }
    Canvas canvas(drawing.size.width(), drawing.size.height());
    canvas.context->drawText(attributedText(drawing), {float(drawing.size.width()), float(drawing.size.height())},
                             {drawing.originX, drawing.originY}, shadow, {}, {}, {});
    return canvas.finish();
}

QImage drawnWithoutKeptCanvases(const TextDrawing& drawing)
{
    // Cleared before, so that the pixels come from the text and not from an earlier drawing, and
    // cleared after, so that the next drawing cannot find this one's canvas.
    TextCanvasCache::shared().clear();
    const QImage image = drawn(drawing);
    TextCanvasCache::shared().clear();
    return image;
}

// The text of one opaque colour drawn as on a canvas as large as the frame: the shadow recoloured, drawn and
// blurred over the whole canvas, the text over it.
QImage drawnOnWholeCanvas(const TextDrawing& drawing)
{
    // The temporary attributed string lives only to the end of this statement, so the clone is
    // taken within it. The layout changes below then touch only this copy.
    const std::unique_ptr<QTextDocument> document(getQTextDocument(attributedText(drawing))->clone());
    Orbel::Graphics::applyUnlimitedLayout(document.get());
    const double documentHeight = document->size().height();
    // The text is scaled by the canvas height over 240: at 270 high k is 1.125, so a shadow offset
    // of 2 moves the shadow 2.25 pixels and a blur of 3.5 becomes a sigma of 3.9375.
    const double k = drawing.size.height() / 240.0;
    QTransform textTransform;
    // Translating before scaling leaves the origin unscaled: with the defaults, x = 10 in the text
    // lands at 60 + 1.125 * 10 = 71.25.
    textTransform.translate(drawing.originX, drawing.originY);
    textTransform.scale(k, k);
    QImage canvas(drawing.size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    // The painter lives only inside the lambda, so it has finished with the canvas by the time the
    // blur reads it or the blurred copy replaces it.
    const auto draw = [&](QTextDocument& text, const QTransform& flip) {
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        // Qt applies the left factor first, so the text is flipped in its own units, then scaled
        // and moved. The other order would flip it about the canvas's zero line instead.
        painter.setTransform(flip * textTransform);
        text.setTextWidth(-1);
        text.adjustSize();
        text.drawContents(&painter, QRectF(QPointF(0, 0), text.size()));
    };
    if (drawing.shadowed) {
        const std::unique_ptr<QTextDocument> shadow(document->clone());
        QTextCursor cursor(shadow.get());
        cursor.select(QTextCursor::Document);
        // Merging a format that holds only a foreground recolours the shadow's text and leaves its
        // font as it was, so the glyphs keep the shape and layout of the text above them.
        QTextCharFormat format;
        format.setForeground(drawing.shadowColor);
        cursor.mergeCharFormat(format);
        // The flip maps y to documentHeight - shadowY - y, so a shadowY of -2 puts the shadow 2
        // units further along y than the text, 2.25 pixels at the default height.
        draw(*shadow, QTransform(1, 0, 0, -1, drawing.shadowX, documentHeight - drawing.shadowY));
        if (drawing.shadowBlur > 0) {
            const auto blurred = Orbel::Imaging::makeImage(QImage(drawing.size, QImage::Format_ARGB32_Premultiplied));
            Orbel::Imaging::blurImage(Orbel::Imaging::makeImage(canvas), blurred, float(k * drawing.shadowBlur));
            canvas = Orbel::Imaging::getQImage(blurred).copy();
        }
    }
    // Drawn after the blur, so that only the shadow is softened and the text lies sharp on top of
    // it.
    draw(*document, QTransform(1, 0, 0, -1, 0, documentHeight));
    return canvas;
}

} // namespace

// The canvas is made only where the text and its shadow reach; in the frame it gives the pixels of a canvas
// as large as the frame, wherever the text lies, its shadow cut by the frame's edges or not.
TEST(TextCanvasCache, TextGivesThePixelsOfAWholeFrameCanvas)
{
    struct Case {
        const char* name;
        std::function<void(TextDrawing&)> change;
    };
    const Case cases[] = {
        {"inside", [](TextDrawing&) {}},
        {"shadow past the left and bottom", [](TextDrawing& d) { d.originX = -30, d.originY = 250, d.shadowX = -6; }},
        {"past the right and top", [](TextDrawing& d) { d.originX = 400, d.originY = -10; }},
        {"wide blur", [](TextDrawing& d) { d.shadowBlur = 30; }},
        {"a blur wider than the frame", [](TextDrawing& d) { d.shadowBlur = 300; }},
        {"sharp shadow", [](TextDrawing& d) { d.shadowBlur = 0; }},
        {"no shadow", [](TextDrawing& d) { d.shadowed = false; }},
        {"a fraction of a pixel", [](TextDrawing& d) { d.originX = 60.37f, d.originY = 49.61f; }},
        {"wholly outside", [](TextDrawing& d) { d.originX = 900; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh set of defaults for each case, so that no change carries over into the next one.
        TextDrawing drawing;
        c.change(drawing);
        EXPECT_TRUE(imagesNear(drawnWithoutKeptCanvases(drawing), drawnOnWholeCanvas(drawing), 0));
    }
}

TEST(TextCanvasCache, TextIsDrawnAgainWhenWhatMakesItsPixelsChanges)
{
    struct Case {
        const char* name;
        std::function<void(TextDrawing&)> change;
    };
    const Case cases[] = {
        {"text", [](TextDrawing& d) { d.text = L"Kinemorb"; }},
        {"typed one more letter", [](TextDrawing& d) { d.text = L"Kinemora!"; }},
        {"font family", [](TextDrawing& d) { d.family = "DejaVu Serif"; }},
        {"font size", [](TextDrawing& d) { d.points = 24; }},
        {"colour", [](TextDrawing& d) { d.color = Qt::yellow; }},
        {"faded colour", [](TextDrawing& d) { d.color = QColor(255, 255, 255, 128); }},
        {"no shadow", [](TextDrawing& d) { d.shadowed = false; }},
        {"shadow offset", [](TextDrawing& d) { d.shadowX = 5; }},
        {"shadow blur", [](TextDrawing& d) { d.shadowBlur = 7; }},
        {"sharp shadow", [](TextDrawing& d) { d.shadowBlur = 0; }},
        {"shadow colour", [](TextDrawing& d) { d.shadowColor = QColor(0, 0, 255, 200); }},
        {"canvas size", [](TextDrawing& d) { d.size = QSize(480, 300); }},
        {"origin", [](TextDrawing& d) { d.originY = 51; }},
    };
    const TextDrawing base;
    // Drawn with the cache empty before and after, so it serves as the reference for the base
    // throughout the loop.
    const QImage baseImage = drawnWithoutKeptCanvases(base);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextDrawing changed = base;
        c.change(changed);
        // This also leaves the cache empty, so the base drawn below is the canvas that the changed
        // text could wrongly be given.
        const QImage expected = drawnWithoutKeptCanvases(changed);
        // The change has to show in the pixels, otherwise a wrongly reused canvas would pass
        // unnoticed. The base is copied at the changed size because one case makes the frame 300
        // high instead of 270; QImage fills the added rows with transparent pixels.
        ASSERT_FALSE(imagesNear(expected, baseImage.copy(QRect(QPoint(), expected.size())), 0));
        // The base's canvas kept, then the changed text drawn: its own pixels, not the base's.
        drawn(base);
        EXPECT_TRUE(imagesNear(drawn(changed), expected, 0));
        // And back: the base again, from its kept canvas or drawn anew, as before.
        EXPECT_TRUE(imagesNear(drawn(base), baseImage, 0));
    }
    // The shared cache outlives the test, so it is emptied for whichever test runs next in this
    // process.
    TextCanvasCache::shared().clear();
}

TEST(TextCanvasCache, SameTextIsDrawnFromItsKeptCanvas)
{
    TextCanvasCache::shared().clear();
    const TextDrawing drawing;
    const QImage first = drawn(drawing);
    // Counting from an empty cache, the text and its shadow together make a single entry.
    EXPECT_EQ(TextCanvasCache::shared().count(), 1u);
    EXPECT_TRUE(imagesNear(drawn(drawing), first, 0));
    // A second entry here would mean that equal inputs had made unequal keys, and the text would
    // be drawn anew each time though its pixels came out right.
    EXPECT_EQ(TextCanvasCache::shared().count(), 1u);
    TextCanvasCache::shared().clear();
}

TEST(TextCanvasCache, LeastRecentlyUsedCanvasesGoBeyondTheBudget)
{
    // Room for two canvases of 10 x 10.
    TextCanvasCache cache(2 * 10 * 10 * 4);
    const auto canvas = [](QColor color) {
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        image.fill(color);
        return image;
    };
    // The keys differ only in width, which is enough to keep their canvases apart.
    const auto key = [](int width) {
        Orbel::Imaging::TextCanvasKey k;
        k.text = "text";
        k.width = width;
        return k;
    };
    cache.keep(key(1), canvas(Qt::red));
    cache.keep(key(2), canvas(Qt::green));
    // Finding a canvas counts as using it. This makes key 2 the least recently used, although key
    // 1 was kept first.
    EXPECT_FALSE(cache.find(key(1)).isNull());
    cache.keep(key(3), canvas(Qt::blue));
    // Each canvas takes 10 * 10 * 4 = 400 bytes of the 800, so keeping the third pushes out
    // exactly one, the second.
    EXPECT_EQ(cache.count(), 2u);
    EXPECT_TRUE(cache.find(key(2)).isNull());
    EXPECT_TRUE(imagesNear(cache.find(key(1)), canvas(Qt::red), 0));
    EXPECT_TRUE(imagesNear(cache.find(key(3)), canvas(Qt::blue), 0));
    // Too large for the whole budget: not kept, and nothing else goes.
    cache.keep(key(4), QImage(30, 30, QImage::Format_ARGB32_Premultiplied));
    // At 30 * 30 * 4 = 3600 bytes the canvas exceeds the 800 by itself, so emptying the cache
    // would not have made room for it.
    EXPECT_TRUE(cache.find(key(4)).isNull());
    EXPECT_EQ(cache.count(), 2u);
}

TEST(BlurImage, AroundContentGivesTheWholeImagesBlur)
{
    struct Case {
        const char* name;
        QRect content;
    };
    const Case cases[] = {
        {"middle", QRect(60, 40, 30, 12)},          {"one pixel", QRect(70, 50, 1, 1)},
        {"at the left edge", QRect(0, 30, 20, 10)}, {"at the right edge", QRect(150, 30, 10, 10)},
        {"at the top edge", QRect(40, 0, 20, 6)},   {"at the bottom edge", QRect(40, 95, 20, 5)},
        {"in a corner", QRect(155, 95, 5, 5)},      {"near an edge", QRect(3, 3, 8, 8)},
        {"everywhere", QRect(0, 0, 160, 100)},      {"nowhere", QRect()},
    };
    // The larger sigmas carry the blur to the image's edges even from content that lies away from
    // them: at 20, the top edge is only two sigmas from the content in the middle.
    for (const float sigma : {0.8f, 3.5f, 7.0f, 20.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", sigma " << sigma);
            QImage pixels(160, 100, QImage::Format_ARGB32_Premultiplied);
            pixels.fill(Qt::transparent);
            {
                QPainter painter(&pixels);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(200, 40, 40, 180));
                painter.drawEllipse(QRectF(c.content));
                // An opaque patch over the top left quarter of the half transparent ellipse gives
                // the blur a hard edge and mixed alpha. Halving in integers keeps the one pixel
                // case at one pixel, and the empty rectangle leaves the image transparent.
                painter.fillRect(c.content.adjusted(0, 0, -c.content.width() / 2, -c.content.height() / 2),
                                 QColor(10, 200, 90, 255));
            }
            const auto source = Orbel::Imaging::makeImage(pixels);
            // Both destinations premultiplied, as the text's canvas is, so that the comparison converts neither.
            QImage stale(160, 100, QImage::Format_ARGB32_Premultiplied);
            // The destinations start blue, so that pixels far from the content which the blur
            // around it fails to overwrite show up against the whole blur's result.
            stale.fill(Qt::blue);
            const auto around = Orbel::Imaging::makeImage(stale);
            // A deep copy, so that the two blurs write to separate pixels.
            const auto whole = Orbel::Imaging::makeImage(stale.copy());
            Orbel::Imaging::blurImage(source, whole, sigma);
            Orbel::Imaging::blurImageAroundContent(source, around, sigma);
            EXPECT_TRUE(imagesNear(Orbel::Imaging::getQImage(around), Orbel::Imaging::getQImage(whole), 0));
        }
    }
}
