/*
 * Draws two pictures from fixed coordinates and colours, and writes them and a document made with
 * them into the reference folder. Each file is checked for on its own, so a run adds just what is
 * absent. The photos come before the document, because the window that saves it is opened on that
 * folder.
 */
#include "RenderingMaterial.h"

#include "RenderingReferences.h"
#include "RenderingTest.h"

#include "Kinemora/Window/DocumentWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtTest>

namespace {

constexpr int PictureWidth = 2048;
constexpr int PictureHeight = 1536;

QImage blankPicture()
{
    // A new image's pixels are uninitialised, so it is filled before anything is painted.
    QImage picture(PictureWidth, PictureHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

void fillWithVerticalGradient(QPainter& painter, const QRect& area, const QColor& top, const QColor& bottom)
{
    // The gradient line runs straight down the left edge, so each row has one colour. An area from
    // 0 with height 700 blends from row 0 to row 699.
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(area, gradient);
}

bool saveMissingPicture(const QImage& picture, const QString& path)
{
    // An existing file counts as success whatever it contains; it is neither read nor replaced.
    if (QFileInfo::exists(path))
        return true;
    const bool saved = picture.save(path, "JPEG", 90);
    qDebug().noquote().nospace() << (saved ? "Generated " : "Could not write ") << path;
    return saved;
}

} // namespace

QImage RenderingMaterial::desertPicture()
{
    QImage picture = blankPicture();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Sky and ground meet at row 700. The mesas stand on that row and the road starts there, so
    // moving the horizon means moving them too.
    fillWithVerticalGradient(painter, QRect(0, 0, PictureWidth, 700), QColor(40, 90, 170), QColor(170, 200, 230));
    fillWithVerticalGradient(painter, QRect(0, 700, PictureWidth, PictureHeight - 700), QColor(225, 180, 110),
                             QColor(160, 100, 50));
    // A sun with a soft rim, left of the middle.
    QRadialGradient sun(QPointF(560, 300), 160);
    sun.setColorAt(0, QColor(255, 250, 220));
    sun.setColorAt(0.8, QColor(255, 230, 150));
    // The same colour with alpha 0: the sun fades out between radius 128 (0.8 of 160) and 160
    // without changing hue.
    sun.setColorAt(1, QColor(255, 230, 150, 0));
    // Without this the default pen would outline each shape.
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    painter.drawEllipse(QPointF(560, 300), 160, 160);
    // Two flat mesas with hard edges on the right, a dark road on the left.
    painter.setBrush(QColor(120, 60, 40));
    painter.drawPolygon(QPolygonF({QPointF(1200, 700), QPointF(1300, 480), QPointF(1600, 480), QPointF(1700, 700)}));
    painter.setBrush(QColor(95, 50, 35));
    painter.drawPolygon(QPolygonF({QPointF(1650, 700), QPointF(1720, 560), QPointF(1900, 560), QPointF(1980, 700)}));
    painter.setBrush(QColor(60, 55, 50));
    // The road widens from 60 pixels at the horizon to 350 at the lower edge.
    painter.drawPolygon(
        QPolygonF({QPointF(900, 700), QPointF(960, 700), QPointF(500, PictureHeight), QPointF(150, PictureHeight)}));
    return picture;
}

QImage RenderingMaterial::pierPicture()
{
    QImage picture = blankPicture();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    fillWithVerticalGradient(painter, QRect(0, 0, PictureWidth, 600), QColor(250, 200, 160), QColor(200, 220, 240));
    fillWithVerticalGradient(painter, QRect(0, 600, PictureWidth, PictureHeight - 600), QColor(30, 110, 150),
                             QColor(10, 40, 80));
    // The pier's deck runs from the right edge to the middle, on evenly spaced posts.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 70, 50));
    painter.drawRect(QRect(1000, 760, PictureWidth - 1000, 60));
    painter.setBrush(QColor(50, 40, 30));
    // Seven posts, at x 1040 to 2000; the last ends at 2024, inside the picture. Their top, 820,
    // is the deck's lower edge, 760 + 60.
    for (int x = 1040; x < PictureWidth; x += 160)
        painter.drawRect(QRect(x, 820, 24, 260));
    // A white boat on the left.
    painter.setBrush(QColor(240, 240, 235));
    painter.drawPolygon(QPolygonF({QPointF(220, 900), QPointF(620, 900), QPointF(560, 980), QPointF(280, 980)}));
    painter.setBrush(QColor(200, 40, 40));
    // The mast ends at row 900, where the hull begins.
    painter.drawRect(QRect(400, 700, 16, 200));
    return picture;
}

// Qt Test runs this slot before the test function, so the preferences are written before any
// window is opened.
void RenderingMaterial::init()
{
    RenderingTest::writeRenderingPreferences();
}

void RenderingMaterial::makeMaterial()
{
    const QString folder = RenderingReferences::folder();
    QVERIFY2(!folder.isEmpty(), "KINEMORA_RENDERING_REFERENCES names no folder");
    QVERIFY(QDir().mkpath(folder));
    const QDir references(folder);
    QVERIFY(saveMissingPicture(desertPicture(), references.filePath(QStringLiteral("Mojave.jpg"))));
    QVERIFY(saveMissingPicture(pierPicture(), references.filePath(QStringLiteral("Pier.jpg"))));

    const QString document = RenderingReferences::referenceDocumentPath(QStringLiteral("document"), 1);
    // Returns before a window is opened, since only the document needs one.
    if (QFileInfo::exists(document))
        return;
    DocumentWindow* window = RenderingTest::newWindowWithTestPhotos(folder);
    const bool saved = window->saveFile(document);
    // QVERIFY leaves the function on failure, so the window is deleted before the result is
    // checked.
    RenderingTest::deleteTestWindow(window);
    QVERIFY(saved);
    qDebug().noquote().nospace() << "Generated " << document;
}
