// The own smooth drawing of opaque images through a scale against the raster engine's, and the cases it
// leaves to the engine.
#include "Imaging/Painter/ScaledOpaqueImage.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using Orbel::Imaging::drawImageThroughScale;
using Orbel::Imaging::drawScaledOpaqueImage;
using Orbel::Imaging::isRectangularDeviceClip;

// Fine detail with strong edges: a scale that samples a hair off shows at once.
QImage scaledTestPhoto(int width, int height, QImage::Format format)
{
    QImage photo(width, height, format);
    for (int y = 0; y < height; ++y) {
        // Rows are written as whole QRgb values, so the format must have 32 bits a pixel. The test
        // that needs a 16-bit photo converts a finished one.
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic, because these products are meant to wrap, which would be
            // undefined for signed integers.
            const unsigned noise = (unsigned(x) * 2654435761u) ^ (unsigned(y) * 40503u);
            // qRgb sets alpha to 255, so the values hold for straight and premultiplied formats
            // alike. Blue jumps between 5 and 250 in blocks three pixels wide and two high, which
            // gives the strong edges.
            row[x] = qRgb(int((x * 7 + (noise >> 9)) & 255), int((y * 5 + (noise >> 17)) & 255),
                          ((x / 3 + y / 2) % 2) ? 250 : 5);
        }
    }
    return photo;
}

QImage scaledTestCanvas(int width, int height, QImage::Format format)
{
    QImage canvas(width, height, format);
    // Translucent where the format has alpha, so a pixel the drawing missed is told from an opaque
    // one it painted.
    canvas.fill(QColor(30, 60, 90, format == QImage::Format_RGB32 ? 255 : 100));
    return canvas;
}

void prepareScaledPainter(QPainter& painter, const QTransform& transform)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Replaces the painter's transform and does not add to it, so a caller may prepare with the
    // identity and set the real transform later.
    painter.setTransform(transform);
}

// The largest difference of a channel, 256 where the sizes differ or a pixel is not opaque in `ours`.
int largestScaledDifference(const QImage& ours, const QImage& theirs)
{
    if (ours.size() != theirs.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < ours.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(ours.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(theirs.constScanLine(y));
        for (int x = 0; x < ours.width(); ++x) {
            // An opaque photo covers the canvas completely, so anything less than full alpha in
            // the compared area means a pixel was missed or blended. 256 is more than two channels
            // can differ by, so it fails whatever bound is asked.
            if (qAlpha(a[x]) != 255)
                return 256;
            largest = std::max({largest, std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                std::abs(qBlue(a[x]) - qBlue(b[x]))});
        }
    }
    return largest;
}

struct ScaledDrawingCase {
    std::string name;
    QImage::Format source;
    QImage::Format destination;
    QTransform transform;
    // Serves as both the source and the target rectangle, so the placement on the canvas is left
    // entirely to the transform.
    QRectF sourceRect;
    // In device pixels, and inside what the transformed image covers. The shrunk case covers x 3.3
    // to 300 * 0.64 + 3.3 = 195.3 and y 2.7 to 130.7, and its clip ends at x 183 and y 123.
    QRect clip;
};

} // namespace

TEST(ScaledOpaqueImage, DrawsAsTheRasterEngineWithinOneLevel)
{
    // A move by a fraction, the context's vertical mirror, both mirrors, an enlargement, and a source
    // rectangle whose edges the area reaches (its reads are kept inside it).
    const ScaledDrawingCase cases[] = {
        {"shrunk", QImage::Format_ARGB32, QImage::Format_ARGB32, QTransform(0.64, 0, 0, 0.64, 3.3, 2.7),
         QRectF(0, 0, 300, 200), QRect(4, 3, 179, 120)},
        {"shrunk and mirrored", QImage::Format_RGB32, QImage::Format_ARGB32,
         QTransform(0.6257, 0, 0, -0.6257, 1.25, 127.4), QRectF(0, 0, 300, 200), QRect(2, 3, 180, 120)},
        {"mirrored both ways", QImage::Format_ARGB32, QImage::Format_ARGB32, QTransform(-0.8, 0, 0, -0.9, 241.7, 180.2),
         QRectF(0, 0, 300, 200), QRect(2, 1, 228, 168)},
        {"enlarged", QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32,
         QTransform(1.7, 0, 0, 1.45, -20.6, -11.1), QRectF(0, 0, 300, 200), QRect(0, 0, 240, 180)},
        {"edges of the source rectangle", QImage::Format_ARGB32, QImage::Format_ARGB32,
         QTransform(1.5, 0, 0, 1.5, -60, -45), QRectF(40, 30, 100, 80), QRect(0, 0, 150, 120)},
    };
    for (const ScaledDrawingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage photo = scaledTestPhoto(300, 200, c.source);
        QImage theirs = scaledTestCanvas(240, 180, c.destination);
        // A deep copy, so that both drawings start from the same ground without sharing pixels.
        QImage ours = theirs.copy();
        {
            QPainter painter(&theirs);
            prepareScaledPainter(painter, QTransform());
            // Set under the identity so that the rectangle is taken as device pixels. The clip
            // stays where it is when the transform is replaced on the next line; the other order
            // would scale the clip as well.
            painter.setClipRect(c.clip);
            painter.setTransform(c.transform);
            painter.drawImage(c.sourceRect, photo, c.sourceRect);
        }
        {
            QPainter painter(&ours);
            prepareScaledPainter(painter, c.transform);
            // Here the painter carries the transform but no clip: the area to fill is passed in.
            // In the last case that area is exactly the target, as x 40 to 140 goes to 0 to 150
            // and y 30 to 110 goes to 0 to 120.
            ASSERT_TRUE(drawImageThroughScale(painter, photo, c.sourceRect, QRectF(c.clip)));
        }
        // Outside the clip nothing changes; inside, each pixel is the raster engine's within a level.
        const QRect area = c.clip & theirs.rect();
        EXPECT_LE(largestScaledDifference(ours.copy(area), theirs.copy(area)), 1);
        QImage outsideOurs = ours;
        QImage outsideTheirs = theirs;
        for (QImage* image : {&outsideOurs, &outsideTheirs}) {
            QPainter painter(image);
            // Source mode replaces the pixels, alpha included. With the area made equal in both
            // images, comparing them whole is a test of what lies outside it.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(area, Qt::black);
        }
        EXPECT_EQ(outsideOurs, outsideTheirs);
    }
}

TEST(ScaledOpaqueImage, LeavesOtherDrawingsToTheRasterEngine)
{
    const QTransform shrink(0.64, 0, 0, 0.64, 3.3, 2.7);
    const QRectF whole(0, 0, 300, 200);
    // Ends at x 184 and y 123, within the 195.3 and 130.7 that the shrunk photo reaches, so the
    // unchanged clip is not itself a reason to refuse.
    const QRectF clip(4, 3, 180, 120);
    struct RefusedCase {
        std::string name;
        // Gets everything the drawing depends on by reference, so that one case can spoil one
        // condition and leave the others as they were.
        std::function<void(QImage& photo, QPainter& painter, QTransform& transform, QRectF& clip)> change;
        qreal devicePixelRatio = 1.0;
    };
    // The translucent pixel (150, 100) lands near (99.3, 66.7), well inside the clip, so it is
    // among those read; an alpha of 254 is enough to refuse. The uncovered part arises because the
    // area is stretched to x 200 while the photo ends at 195.3.
    const RefusedCase cases[] = {
        {"a translucent pixel read",
         [](QImage& photo, QPainter&, QTransform&, QRectF&) { photo.setPixel(150, 100, qRgba(10, 20, 30, 254)); }},
        {"a rotation", [](QImage&, QPainter&, QTransform& transform, QRectF&) { transform.rotate(10); }},
        {"a clip edge between pixels", [](QImage&, QPainter&, QTransform&, QRectF& area) { area.setLeft(4.5); }},
        {"a part of the area the image leaves uncovered",
         [](QImage&, QPainter&, QTransform&, QRectF& area) { area.setRight(200); }},
        {"opacity below one", [](QImage&, QPainter& painter, QTransform&, QRectF&) { painter.setOpacity(0.5); }},
        {"another composition",
         [](QImage&, QPainter& painter, QTransform&, QRectF&) {
             painter.setCompositionMode(QPainter::CompositionMode_Plus);
         }},
        {"no smoothing",
         [](QImage&, QPainter& painter, QTransform&, QRectF&) {
             painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
         }},
        {"a destination of two device pixels a unit", [](QImage&, QPainter&, QTransform&, QRectF&) {}, 2.0},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        QImage photo = scaledTestPhoto(300, 200, QImage::Format_ARGB32);
        QImage canvas = scaledTestCanvas(240, 180, QImage::Format_ARGB32);
        // Set before the painter opens on the canvas, so that the painter works with this ratio
        // from the start.
        canvas.setDevicePixelRatio(c.devicePixelRatio);
        const QImage before = canvas.copy();
        QPainter painter(&canvas);
        QTransform transform = shrink;
        QRectF area = clip;
        prepareScaledPainter(painter, QTransform());
        // Must come before setTransform, since the rotation changes the local transform and would
        // otherwise not reach the painter.
        c.change(photo, painter, transform, area);
        painter.setTransform(transform);
        EXPECT_FALSE(drawImageThroughScale(painter, photo, whole, area));
        // The painter is closed before the canvas is compared, so that nothing is still drawing on
        // it.
        painter.end();
        EXPECT_EQ(canvas, before);
    }

    // A source of other than 32-bit colour, and a destination other than straight ARGB32 (premultiplied and
    // RGB32 the raster engine smooths at 8 bits, coarser than this drawing).
    QImage small = scaledTestPhoto(30, 20, QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB16);
    QImage canvas = scaledTestCanvas(20, 10, QImage::Format_ARGB32);
    // Called directly, without a painter: the destination, the area, the photo, its source
    // rectangle and the transform are all handed over.
    EXPECT_FALSE(drawScaledOpaqueImage(canvas, QRect(0, 0, 10, 10), small, small.rect(), shrink));
    QImage narrow = scaledTestCanvas(20, 10, QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB16);
    const QImage photo = scaledTestPhoto(30, 20, QImage::Format_ARGB32);
    EXPECT_FALSE(drawScaledOpaqueImage(narrow, QRect(0, 0, 10, 10), photo, photo.rect(), shrink));
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        QImage other = scaledTestCanvas(20, 10, format);
        EXPECT_FALSE(drawScaledOpaqueImage(other, QRect(0, 0, 10, 10), photo, photo.rect(), shrink));
    }
}

TEST(ScaledOpaqueImage, RectangularClipsAreKnownByTheirCorners)
{
    QRectF rectangle;
    QPainterPath box;
    box.addRect(2, 3, 40, 50);
    // The mirror takes y to 100 - y, so the box from 3 to 53 comes out from 47 to 97. The
    // rectangle reported must have its top at 47 and a positive height, although the path now
    // starts at the bottom edge.
    ASSERT_TRUE(isRectangularDeviceClip(QTransform(1, 0, 0, -1, 0, 100).map(box), &rectangle));
    EXPECT_EQ(rectangle, QRectF(2, 47, 40, 50));
    // Four straight sides are not enough: turned by 30 degrees they no longer run along the pixel
    // rows and columns.
    EXPECT_FALSE(isRectangularDeviceClip(QTransform().rotate(30).map(box), &rectangle));
    QPainterPath round;
    round.addEllipse(0, 0, 10, 10);
    EXPECT_FALSE(isRectangularDeviceClip(round, &rectangle));
}

TEST(ScaledOpaqueImage, PathsThroughTheCornersOfTheirBoundsAreRectanglesOnlyRoundTheCornersInTurn)
{
    const auto pathOf = [](std::initializer_list<QPointF> points, bool closed) {
        QPainterPath path;
        // The first point starts the path and the others are joined to it by lines, so the order
        // of the list is the order in which the corners are visited.
        for (const QPointF& point : points)
            path.elementCount() == 0 ? path.moveTo(point) : path.lineTo(point);
        if (closed)
            path.closeSubpath();
        return path;
    };
    // The corners of QRectF(2, 3, 40, 50) in turn, from the top left by way of the top right, so
    // neighbouring letters, and d with a, share a side.
    const QPointF a(2, 3);
    const QPointF b(42, 3);
    const QPointF c(42, 53);
    const QPointF d(2, 53);
    // The right triangle has the same bounds as the rectangle, so bounds alone cannot decide. The
    // repeated start gives four points but leaves out d, the bow tie visits all four corners yet
    // crosses by the diagonals, and the line there and back encloses nothing. Direction, starting
    // corner and a missing closing line make no difference.
    const struct {
        std::string name;
        QPainterPath path;
        bool rectangle;
    } cases[] = {
        {"a rectangle closed", pathOf({a, b, c, d}, true), true},
        {"a rectangle the other way from another corner, left open", pathOf({c, b, a, d}, false), true},
        {"a right triangle along the axes", pathOf({a, b, d}, true), false},
        {"a right triangle with its start repeated", pathOf({a, b, c, a}, false), false},
        {"a bow tie", pathOf({a, c, b, d}, true), false},
        {"a line there and back", pathOf({a, b, a, b}, false), false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        QRectF rectangle;
        EXPECT_EQ(isRectangularDeviceClip(each.path, &rectangle), each.rectangle);
        // The rectangle is compared for recognised paths alone; nothing is expected of it after a
        // refusal.
        if (each.rectangle)
            EXPECT_EQ(rectangle, QRectF(2, 3, 40, 50));
    }
    QPainterPath twoLines;
    twoLines.moveTo(a);
    twoLines.lineTo(b);
    // Starts a second subpath. All four corners are touched in turn, but b and c are not joined,
    // so the path must not pass as one outline.
    twoLines.moveTo(c);
    twoLines.lineTo(d);
    QRectF rectangle;
    EXPECT_FALSE(isRectangularDeviceClip(twoLines, &rectangle));
}

TEST(ScaledOpaqueImage, ASourceRectangleBeyondThePhotoDrawsOnlyWhatThePhotoHolds)
{
    // The raster engine cuts the source rectangle to the photo, and the target with it: beyond the photo's
    // edge it draws nothing. Where the rest of the clip is covered, drawn here; else left to the engine.
    const struct {
        std::string name;
        QRectF sourceRect;
        QRect clip;
        bool drawn;
    } cases[] = {
        {"past the right edge, clipped to the photo", QRectF(0, 0, 320, 200), QRect(0, 0, 150, 100), true},
        {"past the right edge, the clip beyond it", QRectF(0, 0, 320, 200), QRect(0, 0, 160, 100), false},
        {"past the bottom edge, the clip beyond it", QRectF(20, 10, 280, 230), QRect(10, 5, 140, 110), false},
    };
    // The photo's 300 x 200 end at x 150 and y 100 on the canvas. The first clip stops exactly at
    // 150 and is drawn; the second goes on to 160, and the third runs from y 5 to 115, so both
    // include pixels the photo cannot fill.
    const QTransform half(0.5, 0, 0, 0.5, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage photo = scaledTestPhoto(300, 200, QImage::Format_RGB32);
        QImage theirs = scaledTestCanvas(240, 180, QImage::Format_ARGB32);
        QImage ours = theirs.copy();
        // Used for the reference and again as the fallback after a refusal, so both go through the
        // raster engine with the same clip and transform.
        const auto drawByPainter = [&](QImage& image) {
            QPainter painter(&image);
            prepareScaledPainter(painter, QTransform());
            painter.setClipRect(c.clip);
            painter.setTransform(half);
            painter.drawImage(c.sourceRect, photo, c.sourceRect);
        };
        drawByPainter(theirs);
        // Kept outside the scope below, so that the painter on this image is closed before the
        // fallback opens another one on it.
        bool drawn = false;
        {
            QPainter painter(&ours);
            prepareScaledPainter(painter, half);
            drawn = drawImageThroughScale(painter, photo, c.sourceRect, QRectF(c.clip));
        }
        EXPECT_EQ(drawn, c.drawn);
        // Plays the caller's part: after a refusal the engine draws on the same canvas. The result
        // matches the reference if the refused attempt changed nothing.
        if (!drawn)
            drawByPainter(ours);
        // Every channel, alpha too: the canvas left as it was beyond the photo is translucent.
        int largest = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) {
                const QRgb a = ours.pixel(x, y);
                const QRgb b = theirs.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        // One level is the room left for rounding in the drawing done here. In the refused cases
        // both images come from the engine.
        EXPECT_LE(largest, 1);
    }
}
