// A blurred photo turned (or sheared) and shrunk, drawn through the context's fold into an upright shrunk
// image, against the blurred copy of the whole photo drawn by the raster engine through the same placement.
#include "Imaging/Painter/TurnedBlurredImage.h"

#include "BlurFixtures.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/Models/ImageModel_Convolution.h"
#include "Imaging/Painter/GraphicsTypes.h"
#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/TransformAndClip.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using BlurFixtures::blurredCopy;
using BlurFixtures::Differences;
using BlurFixtures::differencesOf;
using BlurFixtures::noisePhoto;
using Orbel::Imaging::ImageBitmapSource;
using Orbel::Imaging::makeImage;
using Orbel::Imaging::TransformAndClipList;

std::vector<int> gaussianWeights(double sigma)
{
    Orbel::Imaging::ConvolutionKernel kernel;
    kernel.kernelSeparableGaussianWithSigma(sigma);
    return std::vector<int>(kernel.weights(), kernel.weights() + kernel.width());
}

// A photo with detail at every scale, as photos have: noise smoothed a little, over broad gradients, with a
// hard-edged bright bar.
QImage photoOf(int width, int height)
{
    QImage photo = blurredCopy(noisePhoto(width, height, QImage::Format_ARGB32, 5), 1.5);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int r = (qRed(row[x]) + 255 * x / width) / 2;
            const int g = (qGreen(row[x]) + 255 * y / height) / 2;
            const int b = x > width / 3 && x < width / 3 + 12 ? 250 : (qBlue(row[x]) + 128) / 2;
            row[x] = qRgb(r, g, b);
        }
    }
    return photo;
}

// The canvas's colour, half transparent: what a drawing covers shows in its alpha.
const QRgb kCanvas = qRgba(30, 60, 90, 100);

// The photo (its top row at the largest y, as bitmaps are drawn) through the placement under the clip (a
// path in device pixels), at the opacity, onto a straight canvas of kCanvas: blurred by the context's fold
// or, with `copy`, drawn as that blurred copy.
struct Drawing {
    QImage canvas;
    bool drawn = false;
};

Drawing draw(const QImage& photo, const QImage* copy, double sigma, const QTransform& where, const QPainterPath& clip,
             double opacity)
{
    Drawing drawing{QImage(240, 180, QImage::Format_ARGB32)};
    drawing.canvas.fill(QColor::fromRgba(kCanvas));
    QPainter painter(&drawing.canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setOpacity(opacity);
    const auto context = Orbel::Imaging::makeGraphicsContextForQPainter(&painter);
    QPainterPath closed = clip;
    closed.closeSubpath();
    const TransformAndClipList list{
        Orbel::Graphics::TransformAndClip(Orbel::geometry::AffineTransform(), Orbel::Graphics::makeBezierPath(closed)),
        Orbel::Graphics::TransformAndClip(Orbel::geometry::makeAffineTransform(where))};
    if (copy) {
        context->drawBitmapSource(boost::shared_ptr<ImageBitmapSource>(new ImageBitmapSource(makeImage(*copy))), list);
        drawing.drawn = true;
    } else {
        drawing.drawn = context->drawBlurredBitmapSource(
            boost::shared_ptr<ImageBitmapSource>(new ImageBitmapSource(makeImage(photo))), gaussianWeights(sigma),
            list);
    }
    painter.end();
    return drawing;
}

// Turned and shrunk from the photo's model space (y up, 300 x 200) onto the canvas: the photo's centre at
// (x, y), turned by the angle (degrees), scaled, and sheared across by `shear`.
QTransform placement(double degrees, double scaleX, double scaleY, double x, double y, double shear = 0)
{
    QTransform t;
    t.translate(x, y);
    t.rotate(degrees);
    t.shear(shear, 0);
    t.scale(scaleX, scaleY);
    t.translate(-150, -100);
    return t;
}

QPainterPath rectanglePath(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

} // namespace

TEST(TurnedBlurredImage, TurnedFoldDrawsAsTheBlurredCopy)
{
    // The export's blur (half a photo pixel per pixel of shrink) but where given. Turns of a few degrees, of
    // 90 and beyond, mirrored, sheared, shrunk unevenly and by several scales, partly off the canvas, under
    // clips, half opaque. The photo's edges are drawn by the engine through the same outline. Where the blur
    // is light for the upright image to be shrunk (the export's down to a fifth, the collage's lighter one)
    // it keeps the photo's size: within a level. Shrunk (a heavier blur), its second smoothing strays from
    // the copy's drawing by a few levels at the hard edge, far less on average.
    const QPainterPath canvas = rectanglePath(QRectF(0, 0, 240, 180));
    QPainterPath diamond;
    diamond.moveTo(120, 10);
    diamond.lineTo(230, 90);
    diamond.lineTo(120, 170);
    diamond.lineTo(10, 90);
    constexpr int kSized = 1; // the upright image at the photo's size
    constexpr int kShrunk = 4; // the upright image shrunk
    const struct {
        std::string name;
        QTransform where;
        QPainterPath clip;
        int largest;
        double sigma = 0; // 0: the export's
        double opacity = 1;
    } cases[] = {
        {"turned 30 degrees", placement(30, 0.3, 0.3, 120, 90), canvas, kSized},
        {"turned 3 degrees, off the pixel grid", placement(3, 0.33, 0.33, 110.4, 85.7), canvas, kSized},
        {"turned 90 degrees", placement(90, 0.25, 0.25, 120, 90), canvas, kSized},
        {"turned 90 degrees, shrunk", placement(90, 0.25, 0.25, 120, 90), canvas, kShrunk, 3},
        {"turned 135 degrees, unevenly", placement(135, 0.22, 0.34, 118.3, 93.1), canvas, kSized},
        {"turned 135 degrees, shrunk unevenly", placement(135, 0.1, 0.16, 118.3, 93.1), canvas, kShrunk, 3},
        {"mirrored and turned", placement(-20, -0.3, 0.3, 120, 90), canvas, kSized},
        {"sheared, shrunk", placement(10, 0.2, 0.2, 120, 90, 0.4), canvas, kShrunk, 3},
        {"shrunk to a fifth", placement(25, 0.2, 0.2, 120, 90), canvas, kSized},
        {"shrunk to a tenth", placement(-40, 0.1, 0.1, 120, 90), canvas, kShrunk, 3},
        {"partly off the canvas", placement(-15, 0.35, 0.35, 220, 160), canvas, kSized},
        {"shrunk, partly off the canvas", placement(-15, 0.2, 0.2, 230, 170), canvas, kShrunk, 3},
        {"under a rectangle clip", placement(40, 0.3, 0.3, 120, 90), rectanglePath(QRectF(90, 60, 70, 50)), kSized},
        {"under a diamond clip", placement(-60, 0.32, 0.32, 120, 90), diamond, kSized},
        {"shrunk, under a diamond clip", placement(-60, 0.22, 0.22, 120, 90), diamond, kShrunk, 3},
        {"half opaque, as in a dissolve", placement(12, 0.3, 0.3, 120, 90), canvas, kSized, 0, 0.5},
        {"shrunk, half opaque", placement(12, 0.2, 0.2, 120, 90), canvas, kShrunk, 3, 0.5},
        {"the collage's light blur", placement(-9, 0.4, 0.4, 120, 90), canvas, kSized, 0.75},
        {"a light blur shrunk to a twentieth", placement(25, 0.05, 0.05, 120, 90), canvas, kSized, 0.8},
        {"blurred more than the export blurs", placement(20, 0.3, 0.3, 120, 90), canvas, kShrunk, 3.5},
    };
    const QImage photo = photoOf(300, 200);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double scale = std::hypot(c.where.m11(), c.where.m12());
        const double sigma = c.sigma > 0 ? c.sigma : 0.5 / scale;
        const QImage copy = blurredCopy(photo, sigma);
        const Drawing theirs = draw(photo, &copy, sigma, c.where, c.clip, c.opacity);
        const Drawing ours = draw(photo, nullptr, sigma, c.where, c.clip, c.opacity);
        ASSERT_TRUE(ours.drawn);
        // The case draws the upright image it is meant to.
        const QSizeF shrink = Orbel::Imaging::turnedBlurShrink(c.where, gaussianWeights(sigma));
        EXPECT_EQ(c.largest == kShrunk, shrink.width() < 1 || shrink.height() < 1);
        const Differences differences = differencesOf(ours.canvas, theirs.canvas, &kCanvas);
        EXPECT_LE(differences.largest, c.largest);
        if (c.largest > kSized)
            EXPECT_GE(differences.psnr, 50.0);
    }
}

TEST(TurnedBlurredImage, LeavesWhatItCannotFoldToTheCopy)
{
    // Only a scale and a move (the fold of the whole drawing takes those), a perspective, a kernel wider
    // than the fold weighs fast, a painter that does not smooth, and a kernel that spreads nothing: nothing
    // drawn, the copy's drawing left to the caller.
    const QImage photo = noisePhoto(300, 200);
    const std::vector<int> kernel = gaussianWeights(2);
    QTransform perspective;
    perspective.setMatrix(0.3, 0.05, 0.0002, -0.1, 0.3, 0.0001, 40, 30, 1);
    const struct {
        std::string name;
        QTransform where;
        std::vector<int> kernel;
        bool smooth = true;
    } cases[] = {
        {"upright", QTransform(0.3, 0, 0, 0.3, 10.5, 20.25), kernel},
        {"upright, mirrored", QTransform(-0.3, 0, 0, 0.3, 200.5, 20.25), kernel},
        {"perspective", perspective, kernel},
        {"turned, a kernel of eleven taps", placement(20, 0.1, 0.1, 120, 90), gaussianWeights(4)},
        {"turned, not smoothed", placement(20, 0.3, 0.3, 120, 90), kernel, false},
        {"turned, a kernel of one tap", placement(20, 0.3, 0.3, 120, 90), std::vector<int>{256}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage canvas(240, 180, QImage::Format_ARGB32);
        canvas.fill(QColor::fromRgba(kCanvas));
        const QImage before = canvas;
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, c.smooth);
        painter.setTransform(c.where);
        EXPECT_FALSE(Orbel::Imaging::drawTurnedBlurredImage(painter, photo, QRectF(photo.rect()), QRectF(canvas.rect()),
                                                            c.kernel));
        painter.end();
        EXPECT_EQ(canvas, before);
    }
}
