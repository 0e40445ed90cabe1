// A lightly blurred photo turned and shrunk into a straight canvas: the one-pass inside with bands along the
// edges, against the whole drawing through one upright image that it replaces.
#include "Imaging/Painter/TurnedBlurredInside.h"
#include "Imaging/Painter/TurnedBlurredImage.h"

#include "BlurFixtures.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <string>
#include <vector>

namespace {

using BlurFixtures::Differences;
using BlurFixtures::differencesOf;

const QRgb kInsideCanvas = qRgba(30, 60, 90, 100);

// Noise (every pixel apart from its neighbours, so that a misplaced tap or a wrong weight shows) softened a
// little, as the photos' fine detail is, over a hard bright bar.
QImage insidePhoto()
{
    QImage photo = BlurFixtures::blurredCopy(BlurFixtures::noisePhoto(400, 300, QImage::Format_ARGB32, 11), 0.8);
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 150; x < 162; ++x)
            row[x] = qRgb(250, 245, 240);
    }
    return photo;
}

// The photo's centre at (x, y), turned by the angle, scaled (a negative scale mirrors), sheared across.
QTransform insidePlacement(double degrees, double scaleX, double scaleY, double x, double y, double shear = 0)
{
    QTransform t;
    t.translate(x, y);
    t.rotate(degrees);
    t.shear(shear, 0);
    t.scale(scaleX, scaleY);
    t.translate(-200, -150);
    return t;
}

enum class Clip { None, TurnedWithThePhoto };

// The collage's crop: a rectangle of the photo's own, cutting off its left and its foot.
const QRectF kCrop(90.5, 0, 310, 260);

QImage drawn(const QImage& photo, const QTransform& where, Clip clip, const std::vector<int>& kernel, bool inside)
{
    QImage canvas(240, 180, QImage::Format_ARGB32);
    canvas.fill(QColor::fromRgba(kInsideCanvas));
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QRectF visible(canvas.rect());
    painter.setTransform(where);
    if (clip == Clip::TurnedWithThePhoto) {
        painter.setClipRect(kCrop);
        visible = where.mapRect(kCrop);
    }
    const QRectF source(photo.rect());
    const bool done = inside
        ? Orbel::Imaging::drawTurnedBlurredImage(painter, photo, source, visible, kernel)
        : Orbel::Imaging::drawTurnedBlurredImageThroughUpright(painter, photo, source, visible, kernel);
    painter.end();
    EXPECT_TRUE(done);
    return canvas;
}

} // namespace

TEST(TurnedBlurredInside, DrawsAsTheWholeUprightImage)
{
    // The collage's turns of a few degrees at its scales, larger turns, mirrored, sheared, partly off the
    // canvas, under the collage's crop turned with the photo, by the collage's three-tap blur and flatter ones.
    // Within a level everywhere: the inside by a rounding (the upright image rounds each blurred pixel first),
    // the edges by where the engine's fixed-point steps along a row start afresh at a band.
    const struct {
        std::string name;
        QTransform where;
        Clip clip = Clip::None;
        std::vector<int> kernel = {1, 2, 1};
    } cases[] = {
        {"the collage's turn", insidePlacement(-9, 0.46, 0.46, 120, 90)},
        {"the other photo's turn, off the pixel grid", insidePlacement(7.3, 0.32, 0.33, 117.4, 91.6)},
        {"turned 30 degrees", insidePlacement(30, 0.4, 0.4, 120, 90)},
        {"turned 120 degrees", insidePlacement(120, 0.42, 0.38, 121.2, 88.7)},
        {"mirrored and turned", insidePlacement(-20, -0.4, 0.4, 120, 90)},
        {"sheared", insidePlacement(10, 0.35, 0.35, 120, 90, 0.3)},
        {"partly off the canvas", insidePlacement(-15, 0.5, 0.5, 200, 150)},
        {"under a crop turned with the photo", insidePlacement(-9, 0.46, 0.46, 120, 90), Clip::TurnedWithThePhoto},
        {"a flatter kernel", insidePlacement(-9, 0.46, 0.46, 120, 90), Clip::None, {3, 4, 3}},
        {"one tap short of none", insidePlacement(5, 0.46, 0.46, 120, 90), Clip::None, {1, 6, 1}},
    };
    const QImage photo = insidePhoto();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage theirs = drawn(photo, c.where, c.clip, c.kernel, false);
        const QImage ours = drawn(photo, c.where, c.clip, c.kernel, true);
        const Differences differences = differencesOf(ours, theirs, &kInsideCanvas);
        EXPECT_LE(differences.largest, 1);
        EXPECT_GE(differences.psnr, 55.0);
        // Pixel by pixel inside, where the one pass drew most of the photo: a level at most.
        const QRectF kept = c.clip == Clip::TurnedWithThePhoto ? kCrop : QRectF(photo.rect());
        const auto spans = Orbel::Imaging::turnedInsideSpans(ours.rect(), c.where, kept, int(c.kernel.size()));
        QImage insideOnly(ours.size(), QImage::Format_ARGB32);
        insideOnly.fill(QColor::fromRgba(kInsideCanvas));
        QImage theirsInside = insideOnly;
        int insidePixels = 0;
        for (std::size_t row = 0; row < spans.size(); ++row) {
            for (int x = spans[row].left; x < spans[row].right; ++x) {
                insideOnly.setPixel(x, int(row), ours.pixel(x, int(row)));
                theirsInside.setPixel(x, int(row), theirs.pixel(x, int(row)));
                ++insidePixels;
            }
        }
        EXPECT_GT(insidePixels, 2000);
        EXPECT_LE(differencesOf(insideOnly, theirsInside, &kInsideCanvas).largest, 1);
    }
}
