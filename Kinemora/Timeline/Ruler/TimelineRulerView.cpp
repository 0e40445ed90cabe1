/*
 * Draws the time ruler and converts between its x and time by adding the track ruler column and
 * the scroll position to the timeline's own mapping. Scale, duration and play time are read from
 * the timeline and the window at each use, so a repaint is enough to follow a change. Painting and
 * scrubbing share the same mapping, which keeps the handle under the pointer. The scroll bar
 * belongs to the window and is held through a QPointer, which turns null when the bar is
 * destroyed.
 */
#include "Kinemora/Timeline/Ruler/TimelineRulerView.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Timeline/Ruler/RulerDrawing.h"
#include "Kinemora/Timeline/Ruler/RulerTicks.h"
#include "Kinemora/Timeline/Ruler/ScrubberMouseTracker.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/AttributedStringAttributes.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "OrbelFoundation/Font.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/String.h"
#include "UILibrary/Drawing/DrawingFunctions.h"
#include "UILibrary/Time/TimeConversion.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

using Orbel::MotionFramework::MediaTime;

namespace {

QScrollBar* horizontalBarOf(const TimelineView* timeline)
{
    QScrollArea* area = timeline->documentWindow()->timelineScrollArea();
    return area ? area->horizontalScrollBar() : nullptr;
}

// Half a pixel of slack at both ends keeps a position that rounds to the first or last pixel from
// being dropped.
bool onRuler(float x, float width)
{
    return x >= -0.5f && x <= width + 0.5f;
}

} // namespace

TimelineRulerView::TimelineRulerView(TimelineView* timeline, QWidget* parent)
    : MouseTrackerWidget(parent)
    , m_timeline_view(timeline)
{
    addMouseTracker(std::make_shared<ScrubberMouseTracker>(this));
    m_scroll_bar = horizontalBarOf(m_timeline_view);
    if (m_scroll_bar)
        connect(m_scroll_bar, &QScrollBar::valueChanged, this, &TimelineRulerView::scrollBarChanged);
}

TimelineRulerView::~TimelineRulerView()
{
    // The window may be gone already: the ruler goes with the window's children.
    if (m_scroll_bar)
        disconnect(m_scroll_bar, &QScrollBar::valueChanged, this, &TimelineRulerView::scrollBarChanged);
}

void TimelineRulerView::scrollBarChanged(int)
{
    update();
}

int TimelineRulerView::horizontalScroll() const
{
    return m_scroll_bar ? m_scroll_bar->value() : 0;
}

float TimelineRulerView::trackRulerWidth() const
{
    const QWidget* column = documentWindow()->trackRuler();
    return column ? float(column->width()) : 0.0f;
}

// The column, one pixel for its border and the timeline's x less the scroll. With a column of 16,
// a scale of 50 and a scroll of 100, time 4 is at 212 in the timeline and at 16 + 1 + 212 - 100 =
// 129 here. mapXToTime undoes the same terms, so the two must change together.
float TimelineRulerView::mapTimeToX(const MediaTime& time) const
{
    return trackRulerWidth() + 1 + (m_timeline_view->mapTimeToX(time) - float(horizontalScroll()));
}

MediaTime TimelineRulerView::mapXToTime(float x) const
{
    return m_timeline_view->mapXToTime(float(horizontalScroll()) + x - (trackRulerWidth() + 1));
}

MediaTime TimelineRulerView::totalDuration() const
{
    return m_timeline_view->totalDuration();
}

MediaTime TimelineRulerView::playTime() const
{
    return MediaTime(documentWindow()->playTime());
}

void TimelineRulerView::setPlayTime(const MediaTime& time)
{
    documentWindow()->setPlayTime(time.seconds());
}

DocumentWindowServices* TimelineRulerView::documentWindow() const
{
    return m_timeline_view->documentWindow();
}

QRectF TimelineRulerView::drawnRulerRect() const
{
    return QRectF(0, 0, width(), height());
}

void TimelineRulerView::paintEvent(QPaintEvent*)
{
    try {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Puts the origin at the bottom left with y upwards, which the y values of the ticks,
        // handle and label below rely on.
        painter.translate(0, height());
        painter.scale(1, -1);
        if (totalDuration() > Orbel::MotionFramework::MEDIA_TIME_ZERO) {
            drawRuler(painter, documentWindow()->documentModel()->frameRate());
            drawScrubber(painter);
        } else {
            painter.fillRect(drawnRulerRect(), QColor(229, 229, 229));
        }
    } catch (...) {
        // Qt does not support exceptions leaving an event handler, so a failed paint ends here
        // with a log entry.
        Orbel::Foundation::ExceptionManager::instance().logStandardException("TimelineRulerView::paintEvent");
    }
}

void TimelineRulerView::drawHeaderBackground(QPainter& painter, const QRectF& rect) const
{
    painter.save();
    painter.fillRect(rect, QColor(191, 191, 191));
    painter.setPen(QPen(QColor(102, 102, 102), 1));
    painter.drawLine(QPointF(rect.x(), rect.y()), QPointF(rect.x() + rect.width(), rect.y()));
    painter.restore();
}

void TimelineRulerView::drawRuler(QPainter& painter, float frameRate) const
{
    drawHeaderBackground(painter, drawnRulerRect());
    const float origin = mapTimeToX(Orbel::MotionFramework::MEDIA_TIME_ZERO);
    for (const RulerTick& tick : rulerTicks(m_timeline_view->scale(), origin, float(width()), frameRate))
        DrawTickAt(painter, float(tick.x), 1, float(tick.height));
}

void TimelineRulerView::drawScrubber(QPainter& painter) const
{
    MediaTime time;
    float x = 0;
    if (m_timeline_view->showsTrackingTime()) {
        // A drag or a drop shows its time without the handle.
        time = m_timeline_view->trackingTime();
        x = mapTimeToX(time);
    } else {
        time = playTime();
        x = mapTimeToX(time);
        if (onRuler(x, float(width()))) {
            QPainterPath handle;
            handle.moveTo(0, 0);
            handle.lineTo(-7, 10);
            handle.lineTo(-5, 12);
            handle.lineTo(5, 12);
            handle.lineTo(7, 10);
            handle.closeSubpath();
            // Centred on x + 1 and lowered by one pixel. The press test in ScrubberMouseTracker
            // uses the same horizontal span, so a change of the handle's shape or place has to be
            // made there too.
            handle.translate(x + 1, -1);
            QLinearGradient shine(QPointF(x + 1 - 7, 0), QPointF(x + 1 + 7, 0));
            shine.setColorAt(0, Qt::darkGray);
            shine.setColorAt(0.5, Qt::white);
            shine.setColorAt(1, Qt::darkGray);
            painter.save();
            painter.setBrush(shine);
            painter.setPen(QPen(QColor(84, 84, 84), 1));
            painter.drawPath(handle);
            painter.restore();
        }
    }

    Orbel::Graphics::AttributedStringAttributes attributes;
    attributes.font = Orbel::Graphics::Font::systemFontOfSize(11.0f);
    attributes.hasFont = true;
    const Orbel::Graphics::AttributedString label(
        Orbel::Foundation::makeString(
            Orbel::UI::TimeConversion::stringForSeconds(time.seconds(), true, 2, false, false)),
        attributes);
    const Orbel::geometry::Size labelSize = label.size();
    // The label stands right of the position, or left of it when it would run past the edge. With
    // a width of 400 and a label of 50 the switch comes above x = 337: x = 300 gives a left edge
    // of 313, x = 350 gives 289 after the extra pixel.
    float left = x > float(width()) - (12 + labelSize.width + 1) ? x - labelSize.width - 12 : x + 12;
    left += 1;
    // The text's line, not the layout's margin around it, stands on y = 1.
    const float margin =
        float(labelSize.height - QFontMetricsF(Orbel::Graphics::getQFont(attributes.font)).height()) / 2;
    // Depends on the label's own left edge, not on onRuler: x = -5 hides the handle but gives a
    // left edge of 8, so the time is still shown.
    if (left > -0.5f)
        DrawAttributedString(painter, label, Orbel::geometry::Point(left, 1 - std::max(margin, 0.0f)));
}

void TimelineRulerView::drawMarkers(QPainter& painter, const std::vector<MediaTime>& times) const
{
    for (const MediaTime& time : times) {
        // Rounded to a whole pixel before the range test, so the test sees the position that is
        // drawn.
        const float x = float(std::lround(mapTimeToX(time)));
        if (onRuler(x, float(width())))
            DrawMarkerAt(painter, QPointF(x, 1), false);
    }
}
