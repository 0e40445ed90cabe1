// The rotation and stretch cursors drawn in code: their size, hot spot and the look of their outline.
#include "Kinemora/Editors/Trackers/TrackerCursors.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPixmap>

namespace {

QImage pictureOf(const QCursor& cursor)
{
    return cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

bool isDark(QRgb pixel)
{
    return qAlpha(pixel) > 128 && qGray(pixel) < 90;
}

bool isLightRim(QRgb pixel)
{
    return qAlpha(pixel) > 60 && qGray(pixel) > 200;
}

TEST(TrackerCursors, AreSixteenPixelsSquareWithTheHotSpotAtTheCentre)
{
    for (const QCursor& cursor : {RotationCursor(0), RotationCursor(37), StretchCursor(0), StretchCursor(200)}) {
        EXPECT_EQ(cursor.pixmap().size(), QSize(16, 16));
        EXPECT_EQ(cursor.hotSpot(), QPoint(8, 8));
        EXPECT_EQ(pictureOf(cursor).pixel(0, 0), qRgba(0, 0, 0, 0)) << "the corners stay transparent";
    }
}

TEST(TrackerCursors, StretchArrowIsABlackOutlineOnAWhiteRimAlongItsAngle)
{
    // At 0 degrees the arrow stands upright through the centre; at 90 it lies across.
    const QImage upright = pictureOf(StretchCursor(0));
    EXPECT_TRUE(isDark(upright.pixel(7, 4)) || isDark(upright.pixel(8, 4))) << "the shaft is black";
    EXPECT_TRUE(isLightRim(upright.pixel(6, 10)) || isLightRim(upright.pixel(9, 10))) << "a white rim beside the shaft";
    EXPECT_EQ(qAlpha(upright.pixel(2, 8)), 0) << "nothing across at 0 degrees";

    const QImage across = pictureOf(StretchCursor(90));
    EXPECT_TRUE(isDark(across.pixel(4, 7)) || isDark(across.pixel(4, 8)));
    EXPECT_EQ(qAlpha(across.pixel(8, 2)), 0) << "nothing upright at 90 degrees";
}

TEST(TrackerCursors, RotationArrowBendsToOneSideOfItsChord)
{
    // At 0 degrees the chord from (-7, 0) to (7, 0) stands upright and the arc bulges to one side of it.
    const QImage picture = pictureOf(RotationCursor(0));
    int darkLeft = 0, darkRight = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (isDark(picture.pixel(x, y)))
                ++(x < 7 ? darkLeft : darkRight);
        }
    }
    EXPECT_GT(darkLeft + darkRight, 10);
    EXPECT_NE(darkLeft > darkRight * 2, darkRight > darkLeft * 2) << darkLeft << " left, " << darkRight << " right";
}

} // namespace
