/*
 * Paints a bar with three 40-pixel-wide buttons around its middle and turns clicks on them into
 * calls on the document window. Painting and hit testing both place the buttons from centre(), so
 * their offsets of 20 and 60 have to stay in step. A press stores the button, a move only changes
 * the highlight, and a release clears both and acts only if it lands on the button that was
 * pressed. The player's signals merely request a repaint; whether it is playing is asked during
 * the paint itself.
 */
#include "Kinemora/Preview/MediaPlayerControllerView.h"

#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/Playback/Player.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using Orbel::MotionFramework::Player;

namespace {

// The drawing assumes a bar of this height, measured upward from its bottom edge.
constexpr qreal BarHeight = 20;
// The height at which the glyphs are centred, half of BarHeight, rather than the size of a glyph.
constexpr qreal GlyphHeight = 10;

// Runs from top down to y = 0 in coordinates that point upward, so the first colour lies at the
// upper edge.
QLinearGradient verticalGradient(qreal top, const QColor& atTop, const QColor& atBottom)
{
    QLinearGradient gradient(0, top, 0, 0);
    gradient.setColorAt(0, atTop);
    gradient.setColorAt(1, atBottom);
    return gradient;
}

QPen squarePen(const QBrush& brush)
{
    return QPen(brush, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Needs at least one point, because the first is read before the loop starts.
QPainterPath closedPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    auto point = points.begin();
    path.moveTo(*point);
    for (++point; point != points.end(); ++point)
        path.lineTo(*point);
    path.closeSubpath();
    return path;
}

// An engraved glyph: a light edge one pixel below and to the right, a dark gradient fill, a dark outline.
void drawStyledPath(QPainter& painter, const QPainterPath& path)
{
    // The gradient starts at 14, the full height of the glyphs' own coordinates, and moves with
    // the painter's translation.
    const QLinearGradient fill = verticalGradient(14, QColor(142, 142, 142), QColor(64, 64, 64));
    // With y pointing up, -1 shifts the light edge down. The opposite translation follows before
    // the fill, so the glyph itself stays in place and covers most of that edge.
    painter.translate(1, -1);
    painter.strokePath(path, squarePen(QColor(252, 252, 252)));
    painter.translate(-1, 1);
    painter.fillPath(path, fill);
    painter.strokePath(path, QPen(QColor(64, 64, 64), 1));
}

// The offset moves the glyph's origin from the centre to its lower left corner: a box 12 wide and
// 14 high takes (-6, -7).
void drawGlyph(QPainter& painter, const QPainterPath& path, const QPointF& centre, const QPointF& offset)
{
    painter.save();
    painter.translate(centre + offset);
    drawStyledPath(painter, path);
    painter.restore();
}

void drawPlayButton(QPainter& painter, const QPointF& centre)
{
    drawGlyph(painter, closedPath({{0, 0}, {0, 14}, {12, 7}}), centre, {-7, -7});
}

void drawPauseButton(QPainter& painter, const QPointF& centre)
{
    QPainterPath bars = closedPath({{0, 1}, {0, 13}, {4, 13}, {4, 1}});
    bars.addPath(closedPath({{8, 1}, {8, 13}, {12, 13}, {12, 1}}));
    drawGlyph(painter, bars, centre, {-6, -7});
}

void drawStartButton(QPainter& painter, const QPointF& centre)
{
    // Bar and triangle form one outline that passes through (3, 7) twice, where the triangle's tip
    // touches the bar.
    drawGlyph(painter, closedPath({{0, 1}, {0, 13}, {3, 13}, {3, 7}, {12, 13}, {12, 1}, {3, 7}, {3, 1}}), centre,
              {-6, -7});
}

void drawEndButton(QPainter& painter, const QPointF& centre)
{
    // The start glyph mirrored, with each x replaced by 12 - x.
    drawGlyph(painter, closedPath({{12, 1}, {12, 13}, {9, 13}, {9, 7}, {0, 13}, {0, 1}, {9, 7}, {9, 1}}), centre,
              {-6, -7});
}

void drawDivider(QPainter& painter, qreal x)
{
    painter.save();
    painter.setPen(squarePen(QColor(176, 176, 176)));
    // The half pixel puts the one-pixel line on pixel centres; on a whole coordinate antialiasing
    // would spread it over two columns.
    painter.drawLine(QPointF(x + 0.5, BarHeight), QPointF(x + 0.5, 0));
    painter.setPen(squarePen(verticalGradient(BarHeight, QColor(245, 245, 245), QColor(238, 238, 238))));
    painter.drawLine(QPointF(x + 1.5, BarHeight), QPointF(x + 1.5, 0));
    painter.restore();
}

void highlightBackground(QPainter& painter, qreal left, qreal right, qreal height)
{
    // The gradient is tied to BarHeight, not to the height passed in, so in a taller bar the part
    // above 20 keeps the top colour.
    painter.fillRect(QRectF(left, 0, right - left, height),
                     verticalGradient(BarHeight, QColor(207, 207, 207), QColor(160, 160, 160)));
}

} // namespace

MediaPlayerControllerView::MediaPlayerControllerView(DocumentWindowServices* window)
    : m_window(window)
{
}

MediaPlayerControllerView::~MediaPlayerControllerView() = default;

// The player must not be null, as its signals are used at once. The lambdas capture this; the
// scoped connections drop them when the view is destroyed or another player is attached.
void MediaPlayerControllerView::setPlayer(const std::shared_ptr<Player>& player)
{
    m_player = player;
    m_started_connection =
        player->playbackStartedSignal.connect([this](const std::shared_ptr<Player>& p) { playbackHasStarted(p); });
    m_ended_connection = player->playbackEndedSignal.connect(
        [this](const std::shared_ptr<Player>& p, bool atEnd) { playbackHasEnded(p, atEnd); });
    update();
}

void MediaPlayerControllerView::playbackHasStarted(const std::shared_ptr<Player>&)
{
    update();
}

void MediaPlayerControllerView::playbackHasEnded(const std::shared_ptr<Player>&, bool)
{
    update();
}

float MediaPlayerControllerView::centre() const
{
    // Integer division keeps the centre on a whole pixel: widths of 200 and 201 give 99 and 100.
    return float((width() - 1) / 2);
}

bool MediaPlayerControllerView::showsPause() const
{
    return m_player && m_player->isPlaying();
}

// Only x is compared, so a point above or below the bar can still hit a button. With a width of
// 201, c is 100: 41 to 79 is Beginning, 80 is None, 81 to 119 is PlayPause and 121 to 159 is End.
int MediaPlayerControllerView::hitTest(const QPoint& point) const
{
    const float c = centre();
    const float x = float(point.x());
    if (c - 60 < x && x < c - 20)
        return Beginning;
    if (c - 20 < x && x < c + 20)
        return PlayPause;
    if (c + 20 < x && x < c + 60)
        return End;
    return None;
}

void MediaPlayerControllerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal h = height();
    QTransform upward;
    // Together these map y to h - y, so 0 is the bottom edge, as the drawing helpers expect.
    upward.translate(0, h);
    upward.scale(1, -1);
    painter.setTransform(upward);
    painter.fillRect(QRectF(0, 0, width(), h),
                     verticalGradient(BarHeight, QColor(252, 252, 252), QColor(207, 207, 207)));

    const qreal c = centre();
    // The order matters for each button: the highlight paints over the divider at its left edge,
    // and the glyph has to come after the highlight to stay visible.
    drawDivider(painter, c - 60);
    if (m_highlighted == Beginning)
        highlightBackground(painter, c - 60, c - 20, h);
    drawStartButton(painter, {c - 40, GlyphHeight});

    drawDivider(painter, c - 20);
    if (m_highlighted == PlayPause)
        highlightBackground(painter, c - 20, c + 20, h);
    if (showsPause())
        drawPauseButton(painter, {c, GlyphHeight});
    else
        drawPlayButton(painter, {c, GlyphHeight});

    drawDivider(painter, c + 20);
    if (m_highlighted == End)
        highlightBackground(painter, c + 20, c + 60, h);
    drawEndButton(painter, {c + 40, GlyphHeight});

    drawDivider(painter, c + 60);
}

namespace {

QPoint roundedPoint(const QMouseEvent* event)
{
    return QPoint(int(std::lround(event->localPos().x())), int(std::lround(event->localPos().y())));
}

} // namespace

void MediaPlayerControllerView::mousePressEvent(QMouseEvent* event)
{
    m_pressed = m_highlighted = hitTest(roundedPoint(event));
    update();
}

void MediaPlayerControllerView::mouseMoveEvent(QMouseEvent* event)
{
    const int hit = hitTest(roundedPoint(event));
    // m_pressed is kept while the pointer is elsewhere, so the highlight returns when it comes
    // back over the same button.
    m_highlighted = hit == m_pressed ? hit : None;
    update();
}

void MediaPlayerControllerView::mouseReleaseEvent(QMouseEvent* event)
{
    const int hit = hitTest(roundedPoint(event));
    const int pressed = m_pressed;
    // The state is reset before the window is called, so whatever that call triggers finds no
    // button pressed. The local copy keeps the comparison possible.
    m_pressed = m_highlighted = None;
    update();
    if (hit != pressed || !m_window)
        return;
    switch (hit) {
    case Beginning:
        m_window->beginningPreviewPressed();
        break;
    case PlayPause:
        m_window->playPreviewPressed();
        break;
    case End:
        m_window->endPreviewPressed();
        break;
    default:
        break;
    }
}
