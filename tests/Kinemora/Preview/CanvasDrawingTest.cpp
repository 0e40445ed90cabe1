// The shared canvas drawings: the hint centred in the viewport whatever frame is passed and fitted into
// it, the focus ring on the outer two pixels, the path marker, and the arrow head's triangle.
#include "Kinemora/Preview/CanvasDrawing.h"

#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/String.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <gtest/gtest.h>

using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;

namespace {

// The drawing tests paint on a fully transparent image, so a pixel with alpha is ink left by the
// function under test. They end the painter and then check the ink's bounding box or single
// pixels. The hint tests flip the painter to y-up first, while the ring and the marker use plain
// image coordinates. The arrow head is checked without painting, by the elements of its path.
QImage clearImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The bounding box of the pixels with any alpha.
QRect inkOf(const QImage& image)
{
    // A null rectangle united with a pixel gives that pixel, so the box starts at the first ink
    // found. A clear image leaves it empty, which callers assert against before using the edges.
    // The right and bottom edges are the last inked pixels, not one past them.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(CanvasDrawing, TheHintIsCentredInTheViewportWhateverFrameIsPassed)
{
    // The second frame is tiny and far from the middle, yet the hint is expected at the same place
    // for both.
    for (const Rectangle& frame : {Rectangle(0, 0, 600, 400), Rectangle(10, 300, 20, 20)}) {
        QImage image = clearImage(600, 400);
        QPainter painter(&image);
        // The views' y-up painter.
        painter.translate(0, 400);
        // The order matters: with the translation first, a view y of 300 lands on image row 100.
        // Scaling first would move everything above the image.
        painter.scale(1, -1);
        const QTransform before = painter.transform();
        HintTextInFrame(painter, frame, Orbel::Foundation::makeString(QStringLiteral("Drag photos here.")));
        EXPECT_EQ(painter.transform(), before);
        painter.end();

        const QRect ink = inkOf(image);
        ASSERT_FALSE(ink.isEmpty());
        // The ink box depends on the letters' shapes, with ascenders and descenders of unequal
        // size, so the vertical tolerance is the wider one.
        EXPECT_NEAR(ink.center().x(), 300, 3);
        EXPECT_NEAR(ink.center().y(), 200, 8);
        // Upright: a taller ink height than a flipped-away glyph run would leave, and light gray.
        EXPECT_GT(ink.height(), 15);
        // Smoothed glyph edges are blends, so one pixel of the pure colour is enough. Both loops
        // stop at the first match.
        const QColor lightGray = getQColor(Orbel::Graphics::Color::lightGray());
        bool solidGray = false;
        for (int x = ink.left(); x <= ink.right() && !solidGray; ++x)
            for (int y = ink.top(); y <= ink.bottom() && !solidGray; ++y)
                solidGray = QColor::fromRgba(image.pixel(x, y)) == lightGray;
        EXPECT_TRUE(solidGray);
    }
}

TEST(CanvasDrawing, AHintTooWideForTheViewIsDrawnSmallerToFitWhole)
{
    const QString hint = QStringLiteral("Multiple photos selected (12).");
    // Set by the first pass, so 1200 must stay at the head of the list; the narrower widths are
    // compared with it.
    int fullHeight = 0;
    // 640 is the photo editor's width in a new window; 30 points need about 700.
    for (const int width : {1200, 640, 420, 300}) {
        SCOPED_TRACE(width);
        QImage image = clearImage(width, 200);
        QPainter painter(&image);
        painter.translate(0, 200);
        painter.scale(1, -1);
        HintTextInFrame(painter, Rectangle(0, 0, float(width), 200), Orbel::Foundation::makeString(hint));
        painter.end();
        const QRect ink = inkOf(image);
        ASSERT_FALSE(ink.isEmpty());
        // At least four clear pixels remain on each side: at a width of 300 the ink must lie
        // within columns 4 to 295.
        EXPECT_GE(ink.left(), 4);
        EXPECT_LE(ink.right(), width - 5);
        EXPECT_NEAR(ink.center().x(), width / 2, 3);
        if (width == 1200)
            fullHeight = ink.height();
        else
            EXPECT_LE(ink.height(), fullHeight);
    }
}

TEST(CanvasDrawing, TheFocusRingCoversTheOuterTwoPixels)
{
    QImage image = clearImage(100, 50);
    QPainter painter(&image);
    DrawFocusRingInside(painter, QRect(0, 0, 100, 50));
    // A new painter's pen is 1 wide, so another width here would be left over from the ring.
    EXPECT_EQ(painter.pen().width(), 1) << "the painter's pen was not put back";
    painter.end();
    const QRgb highlight = QPalette().color(QPalette::Highlight).rgba();
    // The corners are bevelled: their outermost pixel stays clear.
    for (const QPoint p : {QPoint(1, 1), QPoint(50, 0), QPoint(50, 1), QPoint(99, 25), QPoint(98, 25), QPoint(50, 49),
                           QPoint(50, 48), QPoint(0, 25)})
        EXPECT_EQ(image.pixel(p), highlight) << p.x() << ", " << p.y();
    // These lie just inside the ring, two pixels in from each edge (97 is 99 - 2, 47 is 49 - 2),
    // plus the middle, which must not be filled.
    for (const QPoint p : {QPoint(2, 2), QPoint(50, 2), QPoint(97, 25), QPoint(50, 47), QPoint(50, 25)})
        EXPECT_EQ(qAlpha(image.pixel(p)), 0) << p.x() << ", " << p.y();
}

TEST(CanvasDrawing, APathMarkerIsASmallSquareFilledOrWhite)
{
    const QColor red(Qt::red);
    for (const bool filled : {true, false}) {
        SCOPED_TRACE(filled);
        QImage image = clearImage(30, 30);
        QPainter painter(&image);
        DrawPathMarker(painter, Point(10, 10), Orbel::Graphics::makeColor(red), filled);
        painter.end();
        // The marker may take up at most five pixels each way, two on either side of its point.
        const QRect ink = inkOf(image);
        EXPECT_GE(ink.left(), 8);
        EXPECT_LE(ink.right(), 12);
        EXPECT_GE(ink.top(), 8);
        EXPECT_LE(ink.bottom(), 12);
        // An unfilled marker has an opaque white middle; it is not a hollow outline that lets the
        // picture through.
        EXPECT_EQ(QColor::fromRgba(image.pixel(10, 10)), filled ? red : QColor(Qt::white));
    }
}

TEST(CanvasDrawing, AnArrowHeadIsAClosedTriangleBehindTheTip)
{
    Orbel::Graphics::BezierPath path;
    path.moveTo(Point(0, 0));
    // Angle 0 points along positive x, so the back corners have negative x. They lie 30 degrees to
    // either side at a distance of 7.778, which is 11 / √2: 7.778 × cos 30° = 6.736 and 7.778 ×
    // sin 30° = 3.889.
    AppendArrowAtAngle(path, 0.0f, 11.0f, float(30.0 * 3.14159265358979323846 / 180.0));
    const QPainterPath drawn = getQPainterPath(path);
    ASSERT_GE(drawn.elementCount(), 4);
    // Counting from the end works whether or not the path kept the leading moveTo as an element of
    // its own. The size assertion above keeps this index from going negative.
    const int first = drawn.elementCount() - 4;
    // The tip comes again as the fourth point, which is what makes the triangle closed.
    const QPointF expected[] = {{0, 0}, {-6.736, 3.889}, {-6.736, -3.889}, {0, 0}};
    EXPECT_TRUE(drawn.elementAt(first).isMoveTo());
    for (int index = 0; index < 4; ++index) {
        EXPECT_NEAR(drawn.elementAt(first + index).x, expected[index].x(), 1e-3) << index;
        EXPECT_NEAR(drawn.elementAt(first + index).y, expected[index].y(), 1e-3) << index;
    }
}

} // namespace
