// Cursors drawn in code into a small pixmap.
#include "Kinemora/Editors/Trackers/TrackerCursors.h"

#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>

namespace {

constexpr int CursorSize = 16;

// The outline in painter units (y downwards) around the origin, turned by the angle, stroked white and
// wide, then black and narrow.
QCursor drawnCursor(const QPainterPath& outline, float angle)
{
    QImage image(CursorSize, CursorSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(CursorSize / 2, CursorSize / 2);
    painter.rotate(-90.0 - double(angle));
    painter.strokePath(outline, QPen(Qt::white, 3.0));
    painter.strokePath(outline, QPen(Qt::black, 1.5));
    painter.end();
    return QCursor(QPixmap::fromImage(image), CursorSize / 2, CursorSize / 2);
}

} // namespace

QCursor RotationCursor(float angle)
{
    QPainterPath outline;
    outline.moveTo(-7, 0);
    outline.cubicTo(-2, 5, 2, 5, 7, 0);
    outline.moveTo(-7, 0);
    outline.lineTo(-7, 2);
    outline.lineTo(-5, 0);
    outline.closeSubpath();
    outline.moveTo(7, 0);
    outline.lineTo(7, 2);
    outline.lineTo(5, 0);
    outline.closeSubpath();
    return drawnCursor(outline, angle);
}

QCursor StretchCursor(float angle)
{
    QPainterPath outline;
    outline.moveTo(-7, 0);
    outline.lineTo(-5, 2);
    outline.lineTo(-5, -2);
    outline.lineTo(-7, 0);
    outline.lineTo(7, 0);
    outline.lineTo(5, 2);
    outline.lineTo(5, -2);
    outline.lineTo(7, 0);
    outline.closeSubpath();
    return drawnCursor(outline, angle);
}
