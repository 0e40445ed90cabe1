/*
 * Pins how paths are iterated, measured, transformed and combined, and what a list of transform
 * and clip entries does to a painter. The path tests use whole-number geometry, so elements and
 * bounds are compared exactly. The last test brings both types together: fillThrough replays a
 * list onto a QPainter, and the resulting pixels are compared with a rectangle worked out by hand.
 */
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/TransformAndClip.h"

#include "Support/FailedCheck.h"
#include "Support/PixelAssertions.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <list>

using namespace Orbel::Graphics;
using Orbel::geometry::AffineTransform;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;

namespace {

TEST(BezierPath, IterationListsEndPointFirstForCurves)
{
    BezierPath path;
    path.moveTo(Point(0, 0));
    // Iteration returns these points in the order passed, with the end point in front, unlike
    // QPainterPath::cubicTo, which takes it last.
    path.curveTo(Point(10, 0), Point(0, 5), Point(10, 5));
    path.lineTo(Point(20, 1));
    EXPECT_EQ(path.currentPosition(), Point(20, 1));

    BezierPath::ElementIterator it(path);
    ASSERT_TRUE(it.hasNext());
    BezierPath::Element e = it.next();
    EXPECT_EQ(e.kind, BezierPath::Element::Move);
    EXPECT_EQ(e.points[0], Point(0, 0));
    e = it.next();
    EXPECT_EQ(e.kind, BezierPath::Element::Curve);
    EXPECT_EQ(e.points[0], Point(10, 0));
    EXPECT_EQ(e.points[1], Point(0, 5));
    EXPECT_EQ(e.points[2], Point(10, 5));
    e = it.next();
    EXPECT_EQ(e.kind, BezierPath::Element::Line);
    EXPECT_EQ(e.points[0], Point(20, 1));
    // A line uses one point; the next slot must read zero, not (0, 5) left over from the curve.
    EXPECT_EQ(e.points[1], Point(0, 0));
    EXPECT_FALSE(it.hasNext());
    EXPECT_EQ(Kinemora::Testing::withoutLine(Kinemora::Testing::failedCheckText([&] { it.next(); })),
              "Imaging/BezierPath: ASSERT FAILED false");
}

TEST(BezierPath, BoundsAndEmptiness)
{
    const BezierPath rectangle = BezierPath::fromRectangle(Rectangle(0, 0, 10, 20));
    EXPECT_EQ(rectangle.bounds(), Rectangle(0, 0, 10, 20));
    EXPECT_FALSE(rectangle.isEmpty());
    EXPECT_TRUE(BezierPath().isEmpty());
    EXPECT_EQ(BezierPath().bounds(), Rectangle(0, 0, 0, 0));
    // A path holding just a move counts as empty, so isEmpty() cannot tell whether moveTo was
    // called.
    BezierPath lonelyMove;
    lonelyMove.moveTo(Point(3, 3));
    EXPECT_TRUE(lonelyMove.isEmpty());
    EXPECT_EQ(BezierPath::fromEllipse(Rectangle(1, 2, 30, 40)).bounds(), Rectangle(1, 2, 30, 40));
}

TEST(BezierPath, TransformUsesOnlyThe2DPart)
{
    // Four values per row, with the translation (3, 4) in the last. The sevens act on z alone and
    // must not show: x 0..10 becomes 3..23 and y 0..10 becomes 4..14, giving a 20 by 10 rectangle.
    const float values[16] = {2, 0, 0, 0, 0, 1, 0, 0, 7, 7, 1, 0, 3, 4, 0, 1};
    AffineTransform t;
    t.load(values);
    const BezierPath path = BezierPath::fromRectangle(Rectangle(0, 0, 10, 10));
    EXPECT_EQ(path.transformed(t).bounds(), Rectangle(3, 4, 20, 10));
    EXPECT_EQ(path.bounds(), Rectangle(0, 0, 10, 10)); // the original is unchanged
}

TEST(BezierPath, RegionsAndValueSemantics)
{
    BezierPath a = BezierPath::fromRectangle(Rectangle(0, 0, 10, 10));
    const BezierPath b = BezierPath::fromRectangle(Rectangle(5, 0, 10, 10));
    EXPECT_EQ(a.intersected(b).bounds(), Rectangle(5, 0, 5, 10));

    BezierPath copy = a;
    copy.subtract(b);
    EXPECT_EQ(copy.bounds(), Rectangle(0, 0, 5, 10));
    EXPECT_EQ(a.bounds(), Rectangle(0, 0, 10, 10));
    EXPECT_NE(copy, a);
    copy = a;
    EXPECT_EQ(copy, a);
    copy.append(b);
    EXPECT_EQ(copy.bounds(), Rectangle(0, 0, 15, 10));
    EXPECT_EQ(getQPainterPath(makeBezierPath(getQPainterPath(a))), getQPainterPath(a));
}

TEST(TransformAndClip, PathIsOptional)
{
    // Braces are needed: with parentheses this line would declare a function.
    const TransformAndClip plain{AffineTransform()};
    EXPECT_FALSE(plain.hasClipPath);
    EXPECT_TRUE(plain.clipPath.isEmpty());
    const TransformAndClip clipped(AffineTransform(), BezierPath::fromRectangle(Rectangle(0, 0, 1, 1)));
    EXPECT_TRUE(clipped.hasClipPath);
}

// Applies a list to a painter as the drawing code does: each entry's transform inside the ones before
// it, each clip in the coordinates after its own transform.
void fillThrough(QPainter& painter, const std::list<TransformAndClip>& list, const BezierPath& shape)
{
    painter.save();
    for (const TransformAndClip& entry : list) {
        // The argument true combines with the current transform instead of replacing it, so the
        // first entry ends up outermost.
        painter.setTransform(Orbel::geometry::getQTransform(entry.transform), true);
        // The flag decides, not clipPath.isEmpty(). Intersecting keeps the clips of earlier
        // entries in force.
        if (entry.hasClipPath)
            painter.setClipPath(getQPainterPath(entry.clipPath), Qt::IntersectClip);
    }
    painter.fillPath(getQPainterPath(shape), Qt::red);
    painter.restore();
}

TEST(TransformAndClip, FillThroughTwoEntryListPaintsExactlyTheClippedRectangle)
{
    AffineTransform move;
    move.translate(10, 0, 0);
    AffineTransform grow;
    grow.scale(2, 2, 1);
    const BezierPath clip = BezierPath::fromRectangle(Rectangle(0, 0, 5, 5));
    // The first clip covers x 10..15 and y 0..5 on the image; the second, doubled inside the
    // shift, covers 10..20 and 0..10. Their overlap is the first one.
    const std::list<TransformAndClip> list{TransformAndClip(move, clip), TransformAndClip(grow, clip)};

    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The shape reaches far past the image, so the clips alone set the painted edges.
    fillThrough(painter, list, BezierPath::fromRectangle(Rectangle(-100, -100, 1000, 1000)));
    painter.end();

    const QRect expected(10, 0, 5, 5);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = expected.contains(x, y) ? QColor(Qt::red) : QColor(Qt::transparent);
            // Zero tolerance works because the clip edges fall on pixel boundaries. ASSERT stops
            // at the first wrong pixel of 600.
            ASSERT_TRUE(Kinemora::Testing::pixelNear(image, x, y, colour, 0)) << x << "," << y;
        }
    }
}

} // namespace
