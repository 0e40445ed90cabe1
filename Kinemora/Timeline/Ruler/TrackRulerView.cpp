/*
 * Paints a header beside each track view and finds the header or the lower edge under a point.
 * Everything goes through trackViewFrame, which moves a frame from the timeline's coordinates to
 * the ruler's, so painting, selecting and resizing agree on where a header lies. The layout itself
 * belongs to the timeline; this view reads the frames and the scroll position afresh at each use
 * and repaints when the bar moves.
 */
#include "Kinemora/Timeline/Ruler/TrackRulerView.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/Ruler/TrackRulerTrackers.h"
#include "Kinemora/Timeline/TimelineGeometry.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/TrackView.h"
#include "Kinemora/Tracks/DocumentTrack.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "OrbelFoundation/GeometryUtilities.h"
#include "UILibrary/Drawing/DrawingFunctions.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

using Orbel::Graphics::Color;

namespace {

QScrollBar* verticalBarOf(const TimelineView* timeline)
{
    QScrollArea* area = timeline->documentWindow()->timelineScrollArea();
    return area ? area->verticalScrollBar() : nullptr;
}

QString headerToolTip(int clipType)
{
    switch (clipType) {
    case DocumentTrack::PhotoTrackType:
        return TrackRulerView::tr("Photo Track");
    case DocumentTrack::AudioTrackType:
        return TrackRulerView::tr("Audio Track");
    case DocumentTrack::ObjectTrackType:
        return TrackRulerView::tr("Title Track");
    default:
        return QString();
    }
}

} // namespace

TrackRulerView::TrackRulerView(TimelineView* timeline, QWidget* parent)
    : MouseTrackerWidget(parent)
    , m_timeline_view(timeline)
{
    // The band around a lower edge reaches into the header above it, so one point can suit both
    // trackers. The resize tracker is added ahead of the selecting one.
    addMouseTracker(std::make_shared<ResizeTracksMouseTracker>(this));
    addMouseTracker(std::make_shared<DragTracksMouseTracker>(this));
    m_scroll_bar = verticalBarOf(m_timeline_view);
    if (m_scroll_bar)
        connect(m_scroll_bar, &QScrollBar::valueChanged, this, &TrackRulerView::scrollBarChanged);
}

TrackRulerView::~TrackRulerView()
{
    if (m_scroll_bar)
        disconnect(m_scroll_bar, &QScrollBar::valueChanged, this, &TrackRulerView::scrollBarChanged);
}

void TrackRulerView::scrollBarChanged(int)
{
    update();
}

// Both widgets have y upwards from their own bottom, so the difference in height is added to line
// up their tops, and scrolling down moves the frames up. With a ruler of 200, a timeline of 300
// and no scroll, a frame at y = 228 lands at 228 + 200 - 300 - 2 = 126; a scroll of 50 makes it
// 176.
TrackRulerView::Rectangle TrackRulerView::trackViewFrame(const TrackView& view) const
{
    const Rectangle& frame = view.frame();
    const float scrolled = m_scroll_bar ? float(m_scroll_bar->value()) : 0;
    const float y = frame.origin.y() + scrolled + float(height()) - float(m_timeline_view->height()) - 2;
    return Rectangle(frame.origin.x(), y, frame.size.width, frame.size.height);
}

// The lower bound belongs to the header and the upper one does not. The layout leaves one pixel
// between tracks, and a point in that gap finds no track.
std::shared_ptr<TrackView> TrackRulerView::findTrackViewForPoint(const Point& point) const
{
    for (const auto& view : m_timeline_view->trackViews()) {
        const Rectangle frame = trackViewFrame(*view);
        const float y = frame.origin.y();
        if (point.x() >= 0 && point.x() < TIMELINE_TRACK_RULER_WIDTH && point.y() >= y
            && point.y() < y + frame.size.height)
            return view;
    }
    return nullptr;
}

std::shared_ptr<TrackView> TrackRulerView::findResizeTrackViewForPoint(const Point& point) const
{
    for (const auto& view : m_timeline_view->trackViews()) {
        const float y = trackViewFrame(*view).origin.y();
        // With y upwards the frame's origin is its lower edge, the one that is dragged.
        const Orbel::geometry::Line edge(Point(0, y), Point(TIMELINE_TRACK_RULER_WIDTH, y));
        if (IsPointAlongLine(point, edge, 4))
            return view;
    }
    return nullptr;
}

void TrackRulerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    try {
        paintHeaders(painter);
    } catch (...) {
        Orbel::Foundation::ExceptionManager::instance().logStandardException("TrackRulerView::paintEvent");
    }
}

void TrackRulerView::paintHeaders(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, height());
    painter.scale(1, -1);
    const Selection::TrackSet selected = m_selection ? m_selection->selectedTracks() : Selection::TrackSet();
    // Tool tip areas follow the headers, which move with scrolling and resizing, so each paint
    // drops the old ones and adds them again.
    removeAllToolTips();
    painter.fillRect(QRectF(0, 0, TIMELINE_TRACK_RULER_WIDTH, height()), QColor(240, 240, 240));
    bool first = true;
    for (const auto& view : m_timeline_view->trackViews()) {
        const Rectangle frame = trackViewFrame(*view);
        // The first header is 2 pixels taller to fill the strip that the -2 in trackViewFrame
        // leaves at the top.
        const Rectangle header(0, frame.origin.y(), TIMELINE_TRACK_RULER_WIDTH,
                               frame.size.height + (first ? 2.0f : 0.0f));
        first = false;
        // Both points have the same y, so the gradient runs from left to right across the header.
        const Point from(header.origin.x(), header.origin.y() + header.size.height);
        const Point to(header.origin.x() + header.size.width, header.origin.y() + header.size.height);
        if (selected.count(view->track()) > 0)
            DrawGradientFilledRect(painter, header, from, to, Color(0.22f, 0.46f, 0.84f, 1),
                                   Color(0.61f, 0.73f, 0.92f, 1));
        else
            DrawGradientFilledRect(painter, header, from, to, Color::gray(0.96f), Color::white());
        painter.setPen(QPen(QColor(102, 102, 102), 1));
        painter.drawLine(QPointF(header.origin.x(), frame.origin.y()),
                         QPointF(header.origin.x() + header.size.width, frame.origin.y()));
        addToolTipInRect(QRectF(header.origin.x(), header.origin.y(), header.size.width, header.size.height),
                         headerToolTip(view->track()->clipType()));
    }
}
