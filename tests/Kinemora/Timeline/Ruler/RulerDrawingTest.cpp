// The ruler's small drawings in a y-up painter: the tick's dark and light edges, and the marker pictures
// drawn upright with their lower-left corner below the point.
#include "Kinemora/Timeline/Ruler/RulerDrawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

constexpr int Side = 40;

// A transparent picture painted with y upwards and antialiased, as the timeline's views paint.
template <typename Draw>
QImage paintedUpwards(Draw draw)
{
    QImage image(Side, Side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, Side);
    painter.scale(1, -1);
    draw(painter);
    return image;
}

// The pixel at (x, y) counted from the bottom left.
QColor upwardPixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, Side - 1 - y);
}

TEST(RulerDrawing, ATickIsADarkLineLeftOfALightOneWithADotAbove)
{
    const QImage image = paintedUpwards([](QPainter& painter) { DrawTickAt(painter, 10, 1, 8); });
    for (int y = 2; y <= 8; ++y) {
        EXPECT_EQ(upwardPixel(image, 9, y), QColor(102, 102, 102)) << "row " << y;
        EXPECT_EQ(upwardPixel(image, 10, y), QColor(239, 239, 239)) << "row " << y;
    }
    EXPECT_EQ(upwardPixel(image, 10, 10), QColor(216, 216, 216));
    EXPECT_EQ(upwardPixel(image, 10, 14).alpha(), 0);
    EXPECT_EQ(upwardPixel(image, 12, 4).alpha(), 0);
}

TEST(RulerDrawing, AMarkerStandsUprightWithItsPointAtTheBottom)
{
    // Lower-left corner at (20 - 6, 10 - 2): the picture covers x 14..25 and y 8..19 upwards.
    for (const bool selected : {false, true}) {
        const QImage image =
            paintedUpwards([selected](QPainter& painter) { DrawMarkerAt(painter, QPointF(20, 10), selected); });
        // The tab is full width at the top and narrows to its point at the bottom.
        EXPECT_GT(upwardPixel(image, 16, 17).alpha(), 200) << selected;
        EXPECT_EQ(upwardPixel(image, 15, 9).alpha(), 0) << selected;
        EXPECT_GT(upwardPixel(image, 20, 9).alpha(), 0) << selected;
        EXPECT_EQ(upwardPixel(image, 20, 21).alpha(), 0) << selected;
        EXPECT_EQ(upwardPixel(image, 13, 15).alpha(), 0) << selected;
    }
    const QImage plain = paintedUpwards([](QPainter& painter) { DrawMarkerAt(painter, QPointF(20, 10), false); });
    const QImage chosen = paintedUpwards([](QPainter& painter) { DrawMarkerAt(painter, QPointF(20, 10), true); });
    EXPECT_NE(upwardPixel(plain, 20, 15), upwardPixel(chosen, 20, 15));
}

TEST(RulerDrawing, GrayLevelsAreTruncated)
{
    EXPECT_EQ(grayColor(0.5f), QColor(127, 127, 127));
    EXPECT_EQ(grayColor(1), QColor(255, 255, 255));
    EXPECT_EQ(grayColor(0), QColor(0, 0, 0));
}

} // namespace
