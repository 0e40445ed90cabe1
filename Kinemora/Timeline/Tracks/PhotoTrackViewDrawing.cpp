// The photo track's strip, drawn into a cached image in the timeline's content coordinates (y upwards):
// the clips' highlights, thumbnails and outlines, each motion path's timeline (holds, travels shaped by
// the eases, ease markers on a selected path, key-frame knobs), the clips' markers, the transitions and
// the layout bars. The image is copied through the timeline's flipped painter, which turns it upright.
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"

#include "Kinemora/Preview/CanvasDrawing.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/Ruler/RulerDrawing.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/PhotoStripSelection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryUtilities.h"
#include "OrbelFoundation/String.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPolygonF>

#include <cmath>

using Orbel::Graphics::Color;
using Orbel::MotionFramework::NewMotionPath;
using Orbel::MotionFramework::Path;

namespace {

constexpr float CornerRadius = 6;
// A box narrower than this gets only a blue outline; one wider also gets its timeline.
constexpr float NarrowBoxWidth = 4;
// Thumbnails need a box wider and taller than this (and narrower and lower than MaximumThumbnailSide).
constexpr float SmallestThumbnailBox = 12;
constexpr float MaximumThumbnailSide = 10000;
// Ease markers need a selected path box wider than this.
constexpr float EaseMarkerBoxWidth = 16;
constexpr float ArrowLength = 12;
constexpr float ArrowHalfOpening = 0.5235988f;

// The same orange in two types: QColor for Qt pens and brushes, Color for DrawPathMarker. They
// have to be changed together, or a transition's line and its knobs differ.
const QColor& transitionColour()
{
    static const QColor orange(255, 127, 0);
    return orange;
}

const Color& transitionColor()
{
    static const Color orange(1.0f, 127.0f / 255.0f, 0.0f, 1.0f);
    return orange;
}

// A square cap reaches half the pen's width beyond each end, 1.25 pixels when selected, so the
// separately drawn pieces of a path's timeline overlap where they meet instead of leaving a notch.
QPen linePen(const QColor& colour, bool selected)
{
    return QPen(QBrush(colour), selected ? 2.5 : 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QRectF toQRectF(const Orbel::geometry::Rectangle& rect)
{
    return QRectF(rect.origin.x(), rect.origin.y(), rect.size.width, rect.size.height);
}

QPointF toQPointF(const Orbel::geometry::Point& point)
{
    return QPointF(point.x(), point.y());
}

// A path's places along its box at the box's own pixels per second.
struct PathPlaces {
    // The scale comes from the box, not from the timeline, so the three durations together fill
    // the width. A box 100 wide with 1 s of pause, 3 s of motion and 1 s of pause has 20 pixels
    // per second, and the motion runs from x + 20 to x + 80.
    PathPlaces(const SegmentInfo& info, const Path& path)
        : timing(path)
        , scale(ScaleForWidthAndDuraton(info.rect.size.width, timing.pauseBefore + timing.motion + timing.pauseAfter))
        , x(info.rect.origin.x())
        , low(info.lowY())
        , high(info.highY())
    {
    }

    float at(float seconds) const { return x + scale * seconds; }

    // Members are initialised in the order of their declaration, and scale is computed from
    // timing, so timing has to stay before it.
    const PathTiming timing;
    const float scale;
    const float x;
    const float low;
    const float high;
};

// One path of a clip as drawPaths and drawKnobs walk them: the hold two paths share is drawn once, by the
// earlier path when it is selected or is the clip's last, otherwise by the later one.
struct PathStep {
    // The references point to objects that live only for one turn of walkPaths' loop, so a visitor
    // must not keep a step.
    const SegmentInfo& info;
    const Path& path;
    const PathPlaces& places;
    bool selected;
    bool isLast;
    bool previousSelected;
};

// Take paths A, B and C with only B selected. A draws its opening hold and its motion. B draws the
// hold it shares with A, its motion and the hold it shares with C. C skips its opening hold, since
// B was selected, and draws its closing hold as the last. Each hold is drawn once, and those
// beside B look selected.
template <typename Visit>
void walkPaths(const PhotoStripSelection& selection, const PhotoTrackView::SegmentInfoList& infos, Visit&& visit)
{
    // back() on an empty list is undefined, hence the test. When the clip's final segment is not a
    // path, `last` is null and no step has isLast set.
    const auto last = infos.empty() ? nullptr : infos.back()->path();
    bool previousSelected = false;
    for (const auto& info : infos) {
        const auto path = info->path();
        if (!path)
            continue;
        const bool selected = selection.containsSegment(path);
        const PathPlaces places(*info, *path);
        visit(PathStep{*info, *path, places, selected, last && path->isEqual(last), previousSelected});
        // Set after the visit, so the visitor still sees the state of the path before. Segments
        // that are not paths are skipped above and leave it unchanged.
        previousSelected = selected;
    }
}

// What is drawn of a clip (its knobs, markers and outline) stays within this many pixels of its box.
constexpr float DrawingMargin = 8;

// The clips whose drawing reaches into the area, in order.
PhotoTrackView::SequenceClipInfoList clipsReaching(const PhotoTrackView::SequenceClipInfoList& infos, const QRect& area)
{
    PhotoTrackView::SequenceClipInfoList reaching;
    for (const auto& info : infos) {
        const float left = info->rect.origin.x() - DrawingMargin;
        const float right = info->rect.origin.x() + info->rect.size.width + DrawingMargin;
        // QRect::right() is left + width - 1, so 1 is added to get the real edge. For an area from
        // 100 with a width of 200 the edge is 300: a box that starts at 307 is kept because of the
        // margin (299), one that starts at 309 is dropped (301).
        if (right >= float(area.left()) && left <= float(area.right() + 1))
            reaching.push_back(info);
    }
    return reaching;
}

// The clips up to the first without a following transition: no transition after it is drawn.
PhotoTrackView::SequenceClipInfoList clipsWithTransitions(const PhotoTrackView::SequenceClipInfoList& infos)
{
    PhotoTrackView::SequenceClipInfoList withTransitions;
    for (const auto& info : infos) {
        if (!info->transition)
            break;
        withTransitions.push_back(info);
    }
    return withTransitions;
}

} // namespace

void PhotoTrackView::drawContent(QPainter& painter, const Rectangle& visibleRect)
{
    // Rounded to whole pixels, because this rectangle is both the size of the image and the key of
    // the cache. An empty intersection returns early and leaves the cached strip as it was.
    const QRect area = toQRectF(visibleRect).toRect().intersected(toQRectF(contentBounds()).toRect());
    if (area.isEmpty())
        return;
    const float scale = timelineScale();
    // Only the area and the scale are compared. Any other change that affects the picture, such as
    // one of the selection, has to discard the image first, as documentChanged does.
    if (m_cached_image.isNull() || area != m_cached_rect || scale != m_cached_scale) {
        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it is filled before anything is drawn.
        image.fill(Qt::white);
        {
            // The enclosing block ends this painter before the image is handed to the cache.
            QPainter strip(&image);
            strip.setRenderHint(QPainter::Antialiasing);
            // Lets the drawing methods keep using content coordinates: with an area at (300, 20),
            // that point falls on the image's pixel (0, 0).
            strip.translate(-area.x(), -area.y());
            const auto selection = documentWindow()->selection();
            // Clips wholly outside the area are left out; they would draw nothing in it.
            const SequenceClipInfoList infos = sequenceClipInfos();
            drawSequenceClips(strip, selection, clipsReaching(infos, area));
            // The order of the two filters matters. Were the area applied first, a clip without a
            // transition that lies left of it would vanish from the list and no longer end the
            // row, and the transitions after it would appear or not depending on the scroll
            // position.
            drawTransitions(strip, selection, clipsReaching(clipsWithTransitions(infos), area));
            if (showLayout())
                drawLayouts(strip, selection);
        }
        m_cached_image = image;
        m_cached_rect = area;
        m_cached_scale = scale;
    }
    painter.drawImage(QRectF(area), m_cached_image);
}

void PhotoTrackView::drawSequenceClips(QPainter& painter, const std::shared_ptr<Selection>& selection,
                                       const SequenceClipInfoList& infos)
{
    // One copy of the selection serves all clips. The loop in drawClips therefore calls the
    // overloads of drawPaths and drawKnobs that take this copy; the public ones make a new copy at
    // each call. The selection must not be null.
    drawClips(painter, selection, PhotoStripSelection(*selection), infos);
}

void PhotoTrackView::drawClips(QPainter& painter, const std::shared_ptr<Selection>& selection,
                               const PhotoStripSelection& selected, const SequenceClipInfoList& infos)
{
    // All highlights come before the first thumbnail. In a single loop, the highlight of a
    // selected clip could cover the picture of the clip before it where their boxes overlap.
    for (const auto& info : infos)
        drawBackgroundForSequenceClip(painter, info->rect, selected.isClipSelected(info->clip));
    for (const auto& info : infos) {
        const Rectangle& box = info->rect;
        // Only a box that shows a thumbnail asks for one.
        const bool showsThumbnail = box.size.width > SmallestThumbnailBox && box.size.height > SmallestThumbnailBox
            && box.size.width < MaximumThumbnailSide && box.size.height < MaximumThumbnailSide;
        // The height is reduced by 4 to match the destination in drawImageForSequenceClip, which
        // also repeats the size limits. Both places have to change together. A null model still
        // gets its outline.
        const auto thumbnail = showsThumbnail
            ? info->clip->thumbnailImageModelWithSize(Orbel::geometry::Size(box.size.width, box.size.height - 4))
            : Orbel::MotionFramework::ImageModelPtr();
        drawImageForSequenceClip(painter, thumbnail, box, false);
        if (const auto motionPath = std::dynamic_pointer_cast<NewMotionPath>(info->clip)) {
            if (const auto& source = motionPath->imageSource()) {
                // Tool tips are added while the strip is being drawn, so a call of drawContent
                // that only copies the cached image adds none.
                const QString name = Orbel::Foundation::getQString(source->name());
                if (!name.isEmpty())
                    timelineView()->addToolTipInRect(toQRectF(box), name);
            }
            if (box.size.width > NarrowBoxWidth) {
                const SegmentInfoList segments = segmentInfosForSequenceClip(*info);
                // Paths first, so that the knobs lie on top of the ends of the lines.
                drawPaths(painter, selected, segments);
                drawKnobs(painter, selected, segments);
            }
        }
        drawMarkersForSequenceClip(painter, selection, box, info->clip, info->startTime);
    }
}

void PhotoTrackView::drawBackgroundForSequenceClip(QPainter& painter, const Rectangle& rect, bool selected) const
{
    // Narrow boxes show no highlight; their blue outline is the same whether the clip is selected
    // or not.
    if (rect.size.width < NarrowBoxWidth || !selected)
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QApplication::palette().color(QPalette::Highlight));
    painter.drawRoundedRect(toQRectF(rect), CornerRadius, CornerRadius, Qt::AbsoluteSize);
    painter.restore();
}

void PhotoTrackView::drawImageForSequenceClip(QPainter& painter,
                                              const boost::shared_ptr<Orbel::Imaging::ImageModel>& model,
                                              const Rectangle& rect, bool) const
{
    const float w = rect.size.width;
    const float h = rect.size.height;
    if (model && w > SmallestThumbnailBox && h > SmallestThumbnailBox && w < MaximumThumbnailSide
        && h < MaximumThumbnailSide) {
        // Leaves 2 pixels free at the bottom and at the top: a box 40 high shows a picture 36
        // high.
        const Rectangle destination(rect.origin.x(), rect.origin.y() + 2, w, h - 4);
        const auto toBox = Orbel::geometry::TransformFromRectToRect(model->extent(), destination, true);
        Orbel::Imaging::drawImageModel(
            painter, Orbel::Imaging::ImageModelFactory::instance()->imageModelTransformedBy(model, toBox), destination);
    }
    // Drawn after the thumbnail so that the outline stays visible over it. A box exactly 4 wide
    // takes the rounded grey outline here, although drawClips gives a timeline only to wider ones.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    if (w < NarrowBoxWidth) {
        painter.setPen(QPen(QBrush(Qt::blue), 2));
        painter.drawRect(toQRectF(rect));
    } else {
        painter.setPen(QPen(QBrush(Qt::darkGray), 1));
        painter.drawRoundedRect(toQRectF(rect), CornerRadius, CornerRadius, Qt::AbsoluteSize);
    }
    painter.restore();
}

void PhotoTrackView::drawPaths(QPainter& painter, const std::shared_ptr<Selection>& selection,
                               const SegmentInfoList& infos) const
{
    drawPaths(painter, PhotoStripSelection(*selection), infos);
}

void PhotoTrackView::drawPaths(QPainter& painter, const PhotoStripSelection& selected,
                               const SegmentInfoList& infos) const
{
    walkPaths(selected, infos, [&painter](const PathStep& step) {
        const PathPlaces& places = step.places;
        const PathTiming& t = places.timing;
        if (t.pauseBefore > 0 && !step.previousSelected)
            drawTimelineFromPoint(painter, QPointF(places.x, places.low), QPointF(places.at(t.pauseBefore), places.low),
                                  step.selected);
        if (t.motion > 0) {
            // With 20 pixels per second, a box at x 0, a pause of 1 s, a motion of 3 s and eases
            // of 0.25 and 0.75, x0 is 20 and the width 60. The line rises from 20 to 35, stays
            // high until 65 and falls to 80. An ease in of 0 makes the rise vertical. With one row
            // of clips low equals high, and the three pieces form one straight line.
            const float x0 = places.at(t.pauseBefore);
            const float width = places.scale * t.motion;
            const QPointF easeInPoint(x0 + width * t.easeIn, places.high);
            const QPointF easeOutPoint(x0 + width * t.easeOut, places.high);
            drawTimelineFromPoint(painter, QPointF(x0, places.low), easeInPoint, step.selected);
            drawTimelineFromPoint(painter, easeInPoint, easeOutPoint, step.selected);
            drawTimelineFromPoint(painter, easeOutPoint, QPointF(x0 + width, places.low), step.selected);
            if (step.info.rect.size.width > EaseMarkerBoxWidth && step.selected)
                drawEaseIn(painter, t.easeIn, t.easeOut, QPointF(x0, places.high), QPointF(x0 + width, places.high));
        }
        // The closing hold is left to the next path unless this one is selected or last; that path
        // then draws it as its own opening hold.
        if (t.pauseAfter > 0 && (step.isLast || step.selected))
            drawTimelineFromPoint(painter, QPointF(places.at(t.pauseBefore + t.motion), places.low),
                                  QPointF(places.at(t.pauseBefore + t.motion + t.pauseAfter), places.low),
                                  step.selected);
    });
}

void PhotoTrackView::drawKnobs(QPainter& painter, const std::shared_ptr<Selection>& selection,
                               const SegmentInfoList& infos) const
{
    drawKnobs(painter, PhotoStripSelection(*selection), infos);
}

void PhotoTrackView::drawKnobs(QPainter& painter, const PhotoStripSelection& selected,
                               const SegmentInfoList& infos) const
{
    walkPaths(selected, infos, [&painter, &selected](const PathStep& step) {
        const PathPlaces& places = step.places;
        const PathTiming& t = places.timing;
        // A key frame with a hold has a knob at each end of it.
        const auto knobs = [&](const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame, float at,
                               float hold) {
            const bool keyFrameSelected = selected.containsKeyFrame(keyFrame);
            const Color color = step.path.motionPath->colorForKeyFrame(keyFrame);
            DrawPathMarker(painter, Point(places.at(at), places.low), color, keyFrameSelected);
            if (hold > 0)
                DrawPathMarker(painter, Point(places.at(at + hold), places.low), color, keyFrameSelected);
        };
        // The same conditions as for the holds in drawPaths, but without a test for a hold's
        // length, because a key frame without a hold still needs its single knob. Changing the
        // rule in one method only would separate knobs from their lines.
        if (!step.previousSelected)
            knobs(step.path.startKeyFrame, 0, t.pauseBefore);
        if (step.isLast || step.selected)
            knobs(step.path.endKeyFrame(), t.pauseBefore + t.motion, t.pauseAfter);
    });
}

void PhotoTrackView::drawMarkersForSequenceClip(QPainter& painter, const std::shared_ptr<Selection>& selection,
                                                const Rectangle& rect, const ClipPtr& clip, float startTime) const
{
    // The time is formed as in markerInfos, so the two should change together. With y upwards, the
    // mark is placed 1 pixel below the box's bottom edge.
    for (const auto& marker : clip->markers())
        DrawMarkerAt(painter, QPointF(mapTimeToX(MediaTime(startTime) + marker->markerTime()), rect.origin.y() - 1),
                     selection->selectionContainsMarker(marker));
}

void PhotoTrackView::drawTimelineFromPoint(QPainter& painter, const QPointF& from, const QPointF& to, bool selected)
{
    // The pen stays set on the painter afterwards, so a caller that needs its former pen has to
    // save and restore it.
    painter.setPen(linePen(Qt::blue, selected));
    painter.drawLine(from, to);
}

void PhotoTrackView::drawEaseIn(QPainter& painter, float easeIn, float easeOut, const QPointF& from, const QPointF& to)
{
    const auto marker = [&painter, &from, &to](float fraction, const QPolygonF& triangle) {
        painter.save();
        // The fraction runs along the motion only: between 20 and 80, an ease of 0.25 lands at 35,
        // before the half pixel is added. The gradient below is given in these shifted
        // coordinates, so its white middle falls on the triangle's axis.
        painter.translate(from.x() + (to.x() - from.x()) * fraction + 0.5, from.y() + 0.5);
        QLinearGradient gradient(-4, 0, 4, 0);
        gradient.setColorAt(0, Qt::gray);
        gradient.setColorAt(0.5, Qt::white);
        gradient.setColorAt(1, Qt::gray);
        painter.setBrush(gradient);
        painter.setPen(QPen(QBrush(Qt::darkGray), 1));
        painter.drawPolygon(triangle);
        painter.restore();
    };
    // With y upwards this triangle points up and the one for the ease out points down, which keeps
    // them apart when both fall on the same place. Eases of 0 and 1 lie at the ends of the motion
    // and get no marker.
    if (easeIn > 0)
        marker(easeIn, QPolygonF({QPointF(-4, -4), QPointF(4, -4), QPointF(0, 4)}));
    if (easeOut < 1)
        marker(easeOut, QPolygonF({QPointF(-4, 4), QPointF(4, 4), QPointF(0, -4)}));
}

void PhotoTrackView::drawTransitions(QPainter& painter, const std::shared_ptr<Selection>& selection,
                                     const SequenceClipInfoList& infos) const
{
    painter.save();
    for (const auto& info : infos) {
        // Ends the row instead of skipping the clip, the same rule as in clipsWithTransitions, so
        // a caller that passes the full list gets the same transitions.
        if (!info->transition)
            break;
        const bool selected = selection->selectionContainsTransition(info->transition);
        const auto [from, to] = transitionSpan(*info, false);
        painter.setPen(linePen(transitionColour(), selected));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(toQPointF(from), toQPointF(to));
        const float length = to.x() - from.x();
        // Details appear as the span grows: at 5 pixels per second a transition of 1 s is only a
        // line, one of 2 s (10 pixels) has knobs, and one of 4 s (20 pixels) also has the arrow if
        // there are two rows.
        if (length > 6) {
            DrawPathMarker(painter, from, transitionColor(), selected);
            DrawPathMarker(painter, to, transitionColor(), selected);
        }
        if (info->twoRows && length > 16) {
            const float middle = (from.x() + to.x()) / 2;
            // From the clip's row towards the next clip's row.
            const bool down = info->upperRow;
            Orbel::Graphics::BezierPath head;
            // The y axis points upwards, so subtracting 4 moves below the line and the angle of
            // -90 degrees points down. Sign and angle have to be changed together.
            head.moveTo(Point(middle, down ? from.y() - 4 : from.y() + 4));
            AppendArrowAtAngle(head, down ? float(-M_PI / 2) : float(M_PI / 2), ArrowLength, ArrowHalfOpening);
            painter.setBrush(selected ? QBrush(transitionColour()) : QBrush(Qt::NoBrush));
            painter.setPen(QPen(QBrush(Qt::darkGray), 1));
            painter.drawPath(getQPainterPath(head));
        }
    }
    painter.restore();
}

void PhotoTrackView::drawLayouts(QPainter& painter, const std::shared_ptr<Selection>& selection) const
{
    painter.save();
    painter.setPen(QPen(QBrush(Qt::darkGray), 1));
    // Does not ask showLayout itself. drawContent calls it only when that holds, which is also
    // when sequenceClipArea leaves room for the bars.
    for (const auto& layout : m_photo_track->layouts()) {
        const Rectangle bar = layoutBarRect(*layout);
        painter.setBrush(selection->selectionContainsPhotoLayout(layout) ? QColor(Qt::yellow) : QColor(255, 255, 208));
        // Two groups that meet at the same time are drawn with a gap of 4 pixels between their
        // bars.
        painter.drawRect(QRectF(bar.origin.x() + 2, bar.origin.y(), bar.size.width - 4, bar.size.height));
    }
    painter.restore();
}
