// A blurred photo that covers only part of the clip, drawn through the context's folded blur (what it covers
// whole) and blurred edges, against the blurred copy drawn by the raster engine.
#include "BlurFixtures.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/Models/ImageModel_Convolution.h"
#include "Imaging/Painter/GraphicsTypes.h"
#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/TransformAndClip.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using BlurFixtures::blurredCopy;
using BlurFixtures::noisePhoto;
using Orbel::Imaging::ConvolutionKernel;
using Orbel::Imaging::ImageBitmapSource;
using Orbel::Imaging::makeImage;
using Orbel::Imaging::TransformAndClipList;

ConvolutionKernel kernelOf(double sigma)
{
    ConvolutionKernel kernel;
    kernel.kernelSeparableGaussianWithSigma(sigma);
    return kernel;
}

Orbel::geometry::AffineTransform placement(double scaleX, double scaleY, double x, double y)
{
    Orbel::geometry::AffineTransform t;
    t.translate(float(x), float(y), 0);
    t.scale(float(scaleX), float(scaleY), 1);
    return t;
}

struct Drawing {
    QImage canvas;
    bool drawn = false;
};

// The photo (top row at the largest y, as bitmaps are drawn) through the placement under a device clip, onto
// a straight canvas of the colour, blurred by the context or, with `copy`, drawn as that blurred copy.
Drawing draw(const QImage& photo, const QImage* copy, double sigma, const Orbel::geometry::AffineTransform& where,
             const QRect& clip, bool clearPending)
{
    Drawing drawing{QImage(240, 180, QImage::Format_ARGB32)};
    drawing.canvas.fill(QColor(30, 60, 90, 100));
    QPainter painter(&drawing.canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const auto context = Orbel::Imaging::makeGraphicsContextForQPainter(&painter);
    if (clearPending)
        static_cast<Orbel::Imaging::QPainterGraphicsContext&>(*context).leaveClearToFirstDrawing();
    const Orbel::Graphics::BezierPath clipPath = Orbel::Graphics::BezierPath::fromRectangle(
        Orbel::geometry::Rectangle(float(clip.x()), float(clip.y()), float(clip.width()), float(clip.height())));
    const TransformAndClipList list{Orbel::Graphics::TransformAndClip(Orbel::geometry::AffineTransform(), clipPath),
                                    Orbel::Graphics::TransformAndClip(where)};
    if (copy) {
        context->drawBitmapSource(boost::shared_ptr<ImageBitmapSource>(new ImageBitmapSource(makeImage(*copy))), list);
        drawing.drawn = true;
    } else {
        const ConvolutionKernel kernel = kernelOf(sigma);
        drawing.drawn = context->drawBlurredBitmapSource(
            boost::shared_ptr<ImageBitmapSource>(new ImageBitmapSource(makeImage(photo))),
            std::vector<int>(kernel.weights(), kernel.weights() + kernel.width()), list);
    }
    painter.end();
    return drawing;
}

int largestDifference(const QImage& ours, const QImage& theirs, const QRect& area)
{
    int largest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = ours.pixel(x, y);
            const QRgb b = theirs.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    return largest;
}

} // namespace

TEST(BlurredImageEdges, PartCoverDrawsAsTheBlurredCopyWithinTwoLevels)
{
    // A photo narrower than the frame (bars beside it) with edges between pixels and on them, mirrored, one
    // reaching past the canvas, a clip through the photo on some sides, and kernels of 3 and 7 taps. Inside,
    // the fold is within a level of the copy drawn by the own scaling, which is within a level of the
    // engine's; the edges are the engine's own drawing of the blurred pixels they read.
    const struct {
        std::string name;
        double scaleX, scaleY, x, y;
        QRect clip;
        double sigma;
    } cases[] = {
        {"bars beside it, edges between pixels", 0.675, 0.675, 18.75, 22.4, QRect(0, 0, 240, 180), 0.7},
        {"bars beside it, edges on pixels", 0.54, 0.54, 39, 0, QRect(0, 0, 240, 180), 0.7},
        {"mirrored across", -0.6, 0.6, 200.3, 10.6, QRect(0, 0, 240, 180), 1.0},
        {"mirrored both ways", -0.62, -0.58, 215.2, 150.9, QRect(0, 0, 240, 180), 0.7},
        {"past the canvas's right and bottom", 0.7, 0.7, 61.4, 51.2, QRect(0, 0, 240, 180), 0.7},
        {"a clip through it at the top and left", 0.66, 0.66, 20.2, 30.3, QRect(50, 60, 190, 120), 2.0},
        {"a clip beside one edge only", 0.55, 0.55, 70.5, 20.5, QRect(0, 40, 240, 50), 0.7},
    };
    const QImage photo = noisePhoto(300, 200, QImage::Format_ARGB32, 11);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage copy = blurredCopy(photo, c.sigma);
        const Orbel::geometry::AffineTransform where = placement(c.scaleX, c.scaleY, c.x, c.y);
        for (const bool clearPending : {false, true}) {
            SCOPED_TRACE(clearPending ? "clear pending" : "over the canvas");
            const Drawing theirs = draw(photo, &copy, c.sigma, where, c.clip, clearPending);
            const Drawing ours = draw(photo, nullptr, c.sigma, where, c.clip, clearPending);
            ASSERT_TRUE(ours.drawn);
            EXPECT_LE(largestDifference(ours.canvas, theirs.canvas, ours.canvas.rect()), 2);
            // The photo's edge pixels, drawn by the engine from the part blurred, within a level of its drawing
            // of the whole copy.
            const QRectF covered =
                QTransform(c.scaleX, 0, 0, c.scaleY, c.x, c.y).mapRect(QRectF(0, 0, photo.width(), photo.height()));
            const QRect outer = covered.toAlignedRect() & c.clip;
            const QRect inner(QPoint(int(std::ceil(covered.left())), int(std::ceil(covered.top()))),
                              QPoint(int(std::floor(covered.right())) - 1, int(std::floor(covered.bottom())) - 1));
            for (const QRect& edge : {QRect(outer.left(), outer.top(), outer.width(), inner.top() - outer.top()),
                                      QRect(QPoint(outer.left(), inner.bottom() + 1), outer.bottomRight()),
                                      QRect(outer.left(), outer.top(), inner.left() - outer.left(), outer.height()),
                                      QRect(QPoint(inner.right() + 1, outer.top()), outer.bottomRight())}) {
                const QRect shown = edge & c.clip & ours.canvas.rect();
                if (!shown.isEmpty())
                    EXPECT_LE(largestDifference(ours.canvas, theirs.canvas, shown), 1)
                        << shown.x() << ", " << shown.y();
            }
        }
    }
}
