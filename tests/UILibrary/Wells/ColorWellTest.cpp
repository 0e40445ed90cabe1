// The colour well's swatch as drawn, and the colours it reports from the colour dialog.
#include "Support/PixelAssertions.h"

#include "UILibrary/Wells/ColorWell.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QSignalSpy>
#include <QTimer>

using Kinemora::Testing::pixelNear;

namespace {

// Accepts or cancels the next colour dialog once it has opened (the dialog runs modally inside click()).
void answerNextColorDialog(bool accept)
{
    auto* timer = new QTimer;
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, [timer, accept] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    timer->start();
}

TEST(ColorWell, ATranslucentSwatchShowsOverABlackAndAWhiteTriangle)
{
    ColorWell well("Colour");
    ASSERT_EQ(well.size(), QSize(38, 24));
    well.setColor(QColor(255, 0, 0, 128));
    const QImage image = well.grab().toImage();

    const QColor outline(192, 192, 192);
    const QColor white(255, 255, 255);
    const QColor overWhite(255, 127, 127);
    const QColor overBlack(128, 0, 0);
    // The outline of the well and of the swatch (6, 5) to (31, 18).
    EXPECT_TRUE(pixelNear(image, 0, 0, outline));
    EXPECT_TRUE(pixelNear(image, 37, 23, outline));
    for (const QPoint corner : {QPoint(6, 5), QPoint(31, 5), QPoint(6, 18), QPoint(31, 18)})
        EXPECT_TRUE(pixelNear(image, corner.x(), corner.y(), outline)) << corner.x() << ", " << corner.y();
    // Inside: the colour over white above the diagonal, over black below it.
    EXPECT_TRUE(pixelNear(image, 8, 7, overWhite));
    EXPECT_TRUE(pixelNear(image, 12, 7, overWhite));
    EXPECT_TRUE(pixelNear(image, 29, 16, overBlack));
    EXPECT_TRUE(pixelNear(image, 25, 16, overBlack));
    // Just outside the swatch the well is white.
    for (const QPoint outside : {QPoint(5, 12), QPoint(32, 12), QPoint(20, 4), QPoint(20, 19), QPoint(2, 2)})
        EXPECT_TRUE(pixelNear(image, outside.x(), outside.y(), white)) << outside.x() << ", " << outside.y();

    well.wasPressed();
    EXPECT_TRUE(pixelNear(well.grab().toImage(), 2, 2, QColor(224, 224, 224)));
}

TEST(ColorWell, SettingAColourReportsItEvenWhenUnchanged)
{
    ColorWell well("Colour");
    QSignalSpy changed(&well, &ColorWell::colorChanged);
    well.setColor(Qt::blue);
    well.setColor(Qt::blue);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).value<QColor>(), QColor(Qt::blue));
}

TEST(ColorWell, TheDialogReportsTheChosenColourAndNothingWhenCancelled)
{
    ColorWell well("Shadow colour");
    const QColor current(10, 20, 30, 40);
    well.setColor(current);
    QSignalSpy changed(&well, &ColorWell::colorChanged);

    answerNextColorDialog(false);
    well.click();
    EXPECT_EQ(changed.count(), 0);

    // Choosing the colour already shown still reports it.
    answerNextColorDialog(true);
    well.click();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QColor>(), current);
    EXPECT_EQ(well.color(), current);
}

} // namespace
