// What the photo wide editor paints: the photo at the zoom, every key frame of the path as a turned
// rectangle with an arrow to its top, the selected frames' knobs and control handles with a light veil
// over the rest of the photo, and the path's curves in blue with an arrow head at the end of each path.
// Everything is built from the model at each paint; the photo goes through the lazy image-model graph,
// which renders at the destination size.
#include "Kinemora/Editors/ImageWideView.h"

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "Kinemora/Editors/EditorPainting.h"
#include "Kinemora/Preview/CanvasDrawing.h"
#include "Kinemora/Selection/Selection.h"
#include "MotionFramework/PhotoClips/ImageSetEntryGraphic.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/BezierCurve.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryUtilities.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>

using Orbel::geometry::AffineTransform;
using Orbel::geometry::BezierCurve;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::Graphics::BezierPath;
using Orbel::Graphics::Color;
using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::Path;

namespace {

// Paints in layers whose order matters: the photo, then the key frames with their knobs and
// handles, then the veil, and last the path's curves, which therefore stay unveiled. Frames and
// curves are stored in image units and are mapped into one destination rectangle, the photo's
// place in the view at the current zoom. A key frame's turn is applied after that mapping, in view
// points. Pen widths, knobs and arrows are sized in view points, so they keep their size when the
// zoom changes.
constexpr float ArrowLength = 11.0f;
constexpr float ArrowHalfOpening = 0.5235988f; // 30 degrees

QPointF qPoint(const Point& point)
{
    return QPointF(point.x(), point.y());
}

// Clearing the brush keeps an open curve from being filled with whatever brush was set before;
// save and restore keep the pen from leaking into later drawing.
void strokePath(QPainter& painter, const BezierPath& path, const QPen& pen)
{
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(getQPainterPath(path));
    painter.restore();
}

// Halfway between opposite edges, in whatever units the rectangle has: origin 10 and width 20 give
// (10 + 30) / 2 = 20.
Point centreOf(const Rectangle& rect)
{
    return Point((rect.origin.x() + (rect.origin.x() + rect.size.width)) * 0.5f,
                 (rect.origin.y() + (rect.origin.y() + rect.size.height)) * 0.5f);
}

} // namespace

// The rectangle passed in is not needed, because imageRectInView() works from the view's own size
// and zoom.
void ImageWideView::drawImageSource(QPainter& painter, const Rectangle& /*viewRectangle*/)
{
    const Rectangle destination = imageRectInView();
    if (m_image_graphic) {
        const auto model = m_image_graphic->imageModel();
        // A missing model throws; paintEvent() catches it, so the rest of that paint is skipped.
        DoThrowCheck(model);
        auto* factory = Orbel::Imaging::ImageModelFactory::instance();
        // Starts from the model's own extent, so the photo fills the destination whatever origin
        // or size that extent has.
        const AffineTransform toView = Orbel::geometry::TransformFromRectToRect(model->extent(), destination, true);
        Orbel::Imaging::drawImageModel(painter, factory->imageModelTransformedBy(model, toView),
                                       EditorPainting::viewRectangle(*this));
    }
    drawKeyFrames(painter, destination);
    drawPath(painter, destination);
}

void ImageWideView::drawKeyFrames(QPainter& painter, const Rectangle& destination)
{
    if (!m_motion_path)
        return;
    for (const auto& keyFrame : m_motion_path->keyFrames()) {
        const bool selected = m_selection && m_selection->selectionContainsKeyFrame(keyFrame);
        const Rectangle rect = mapFromImageRect(keyFrame->frameRectangle(), destination);
        // transformForKeyframe() takes no destination and turns about the frame's centre at the
        // current zoom. It agrees with rect only because destination is imageRectInView().
        const AffineTransform turn = transformForKeyframe(keyFrame);
        const Color color = m_motion_path->colorForKeyFrame(keyFrame);
        drawKeyFrameRectInside(painter, rect, color, selected, turn);
        drawRotationArrow(painter, rect, turn, keyFrame->rotation(), selected, color);
        if (selected) {
            // One point inside the rectangle is the centre line of the 2-point outline of a
            // selected frame, so the knobs sit on that line. A frame 100 wide at x 0 has knobs at
            // 1, 50 and 99.
            const float left = rect.origin.x() + 1;
            const float bottom = rect.origin.y() + 1;
            const float right = rect.origin.x() + rect.size.width - 1;
            const float top = rect.origin.y() + rect.size.height - 1;
            const float middleX = (left + right) * 0.5f;
            const float middleY = (bottom + top) * 0.5f;
            const Point knobs[] = {{left, bottom}, {left, middleY}, {left, top},      {middleX, bottom},
                                   {middleX, top}, {right, bottom}, {right, middleY}, {right, top}};
            // Only the knob's position is turned; the little square itself stays upright.
            for (const Point& knob : knobs)
                drawKnobAt(painter, knob.transform(turn));
            if (!keyFrame->isStraight())
                drawControlHandles(painter, keyFrame, destination);
        }
        // The turn leaves the centre where it is, so no transform is needed. Drawn after the
        // handles, the marker covers the point where their lines start.
        DrawPathMarker(painter, centreOf(rect), Color::blue(), selected);
    }
    // Waits for the whole loop, so that unselected frames are dimmed along with the photo.
    drawVeil(painter, destination);
}

// Relies on drawKeyFrames() having checked that there is a motion path.
void ImageWideView::drawControlHandles(QPainter& painter, const KeyFramePtr& keyFrame, const Rectangle& destination)
{
    painter.save();
    painter.setPen(QPen(getQColor(Color::orange()), 1));
    const Point centre = centreOf(keyFrame->frameRectangle());
    const Point from = mapFromImagePoint(centre, destination);
    const auto drawHandle = [&](const Point& control) {
        // A control is an offset from the frame's centre in image units, so it is added before
        // mapping. With centre (200, 150) and control (50, -20), the handle ends at the view point
        // of (250, 130). The frame's turn is not applied to it.
        const Point to = mapFromImagePoint(Point(centre.x() + control.x(), centre.y() + control.y()), destination);
        painter.drawLine(qPoint(from), qPoint(to));
        DrawPathMarker(painter, to, Color::orange(), true);
    };
    // A zero offset would put the handle on the centre marker. The first key frame has nothing
    // arriving and the last nothing leaving, so those controls are not offered.
    if (!keyFrame->controlIn().equalAlmost(Point(0, 0), 0) && keyFrame != m_motion_path->firstKeyFrame())
        drawHandle(keyFrame->controlIn());
    if (!keyFrame->controlOut().equalAlmost(Point(0, 0), 0) && keyFrame != m_motion_path->lastKeyFrame())
        drawHandle(keyFrame->controlOut());
    painter.restore();
}

void ImageWideView::drawVeil(QPainter& painter, const Rectangle& destination)
{
    if (!m_selection || m_selection->selectedKeyFrames().empty())
        return;
    painter.save();
    // Each selected frame gets its own clip, a destination rectangle with the turned frame as a
    // hole, and the clips are intersected. Putting all frames into one odd-even path would go
    // wrong where two overlap: a point there lies in three shapes, counts as inside and would be
    // veiled.
    for (const auto& keyFrame : m_motion_path->keyFrames()) {
        if (!m_selection->selectionContainsKeyFrame(keyFrame))
            continue;
        BezierPath cut = BezierPath::fromRectangle(destination);
        cut.append(BezierPath::fromRectangle(mapFromImageRect(keyFrame->frameRectangle(), destination))
                       .transformed(transformForKeyframe(keyFrame)));
        QPainterPath region = getQPainterPath(cut);
        // Inside the frame a point lies in two shapes and is left out; elsewhere on the photo it
        // lies in one and is kept. A frame part beyond the photo is kept as well, but the fill
        // below covers just the destination.
        region.setFillRule(Qt::OddEvenFill);
        painter.setClipPath(region, Qt::IntersectClip);
    }
    painter.fillRect(EditorPainting::qRectangle(destination), getQColor(Color(1, 1, 1, 0.3f)));
    // Also drops the clip; otherwise the path drawn next would be cut off inside the selected
    // frames.
    painter.restore();
}

void ImageWideView::drawKeyFrameRectInside(QPainter& painter, const Rectangle& rect, const Color& color, bool selected,
                                           const AffineTransform& transform)
{
    const float penWidth = selected ? 2.0f : 0.5f;
    // A stroke spreads evenly to both sides of its line, so insetting by half the pen keeps it
    // within the frame. With a pen of 2 and a width of 100, the line runs from 1 to 99 and the ink
    // from 0 to 100. The inset comes before the turn, while the sides are still parallel to the
    // axes.
    const Rectangle inside(rect.origin.x() + penWidth / 2, rect.origin.y() + penWidth / 2, rect.size.width - penWidth,
                           rect.size.height - penWidth);
    strokePath(painter, BezierPath::fromRectangle(inside).transformed(transform),
               QPen(QBrush(getQColor(color)), penWidth));
}

void ImageWideView::drawRotationArrow(QPainter& painter, const Rectangle& rect, const AffineTransform& transform,
                                      float angle, bool filled, const Color& color)
{
    const float top = rect.origin.y() + rect.size.height;
    const Point p1 = Point(rect.origin.x(), top).transform(transform);
    const Point p2 = Point(rect.origin.x() + rect.size.width, top).transform(transform);
    const Point middle = Point(rect.origin.x() + rect.size.width * 0.5f, top).transform(transform);
    const double length = std::hypot(double(p2.x() - p1.x()), double(p2.y() - p1.y()));
    // A frame without width has no edge direction to divide by. Written this way, the test also
    // rejects NaN.
    if (!(length > 0))
        return;
    const double ux = (p2.x() - p1.x()) / length;
    const double uy = (p2.y() - p1.y()) / length;
    painter.save();
    // (uy, -ux) is the edge direction turned a quarter clockwise, which points into the frame. For
    // an unturned frame the edge is (1, 0), so the arrow sits 16 points below the middle of the
    // top edge.
    painter.translate(middle.x() + uy * 16, middle.y() - ux * 16);
    // QPainter turns by degrees, so angle must be in degrees and match the turn in transform. The
    // shapes below point along positive y, which is up when the angle is 0.
    painter.rotate(angle);
    QPainterPath arrow;
    if (filled) {
        arrow.moveTo(-2.5, -5);
        arrow.lineTo(-2.5, 0);
        arrow.lineTo(-5, 0);
        arrow.lineTo(0, 5);
        arrow.lineTo(5, 0);
        arrow.lineTo(2.5, 0);
        arrow.lineTo(2.5, -5);
        painter.setPen(QPen(getQColor(Color::darkGray()), 1));
        painter.setBrush(getQColor(color));
    } else {
        arrow.moveTo(0, -4);
        arrow.lineTo(0, 4);
        arrow.closeSubpath();
        arrow.moveTo(3, 1);
        arrow.lineTo(0, 4);
        arrow.lineTo(-3, 1);
        painter.setPen(QPen(getQColor(color), 1));
        painter.setBrush(Qt::NoBrush);
    }
    painter.drawPath(arrow);
    painter.restore();
}

// Expects a point that is already turned, and centres a 5 by 5 square on it.
void ImageWideView::drawKnobAt(QPainter& painter, const Point& point)
{
    painter.save();
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(QRectF(point.x() - 2.5, point.y() - 2.5, 5, 5));
    painter.restore();
}

void ImageWideView::drawPath(QPainter& painter, const Rectangle& destination)
{
    if (!m_motion_path)
        return;
    const AffineTransform toView = transformFromImageToViewRect(destination);
    const QPen curvePen(QBrush(Qt::blue), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Collected over the loop and stroked once at the end, so the highlight lies above the thin
    // curves and its translucent colour does not build up where selected curves meet.
    BezierPath selectedCurves;
    for (const auto& keyFrame : m_motion_path->keyFrames()) {
        if (!keyFrame->isMotionEndpoint())
            continue;
        // The path is a new object at each paint, so selectionContainsSegment() has to recognise
        // it by what it stands for, not by its address.
        const auto path = std::make_shared<Path>(m_motion_path, keyFrame);
        const bool selected = m_selection && m_selection->selectionContainsSegment(path);
        const unsigned int pieces = path->bezierSegmentCount();
        for (unsigned int index = 0; index < pieces; ++index) {
            const BezierCurve curve = path->bezierSegmentAtIndex(index);
            if (selected) {
                // One move per path: its further pieces continue from the end of the piece before,
                // which keeps the joins round in the wide stroke.
                if (index == 0)
                    selectedCurves.moveTo(curve.p0);
                selectedCurves.curveTo(curve.p3, curve.p1, curve.p2);
            }
            BezierPath piece;
            piece.moveTo(curve.p0);
            // BezierPath takes the end point first and the two controls after it, while Qt's
            // cubicTo() takes the end point last.
            piece.curveTo(curve.p3, curve.p1, curve.p2);
            strokePath(painter, piece.transformed(toView), curvePen);
            if (index + 1 == pieces) {
                const float length = curve.length(0.01f);
                // The head's direction comes from a point 3 image units before the end, so it
                // follows the visible curve even if the last control coincides with the end. A
                // length of 20 looks back to 17; a curve shorter than 4 uses its start.
                const Point from = length < 4 ? curve.p0 : curve.pointAtDistanceAlongCurveFromStart(length - 3, 0.01f);
                BezierPath head;
                // The tip is mapped before the head is added, so ArrowLength counts in view
                // points. The angle is measured in image units and still fits, since the mapping
                // scales both axes alike and keeps y up.
                head.moveTo(curve.p3.transform(toView));
                AppendArrowAtAngle(head,
                                   float(std::atan2(double(curve.p3.y() - from.y()), double(curve.p3.x() - from.x()))),
                                   ArrowLength, ArrowHalfOpening);
                painter.save();
                painter.setPen(QPen(Qt::blue));
                painter.setBrush(Qt::blue);
                painter.drawPath(getQPainterPath(head));
                painter.restore();
            }
        }
    }
    strokePath(painter, selectedCurves.transformed(toView),
               QPen(QBrush(getQColor(Color(Color::blue(), 0.8f))), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}
