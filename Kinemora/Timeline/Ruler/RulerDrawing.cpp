#include "Kinemora/Timeline/Ruler/RulerDrawing.h"

#include "Kinemora/Resources/ProgramResources.h"

#include <QImage>
#include <QPainter>
#include <QPointF>

namespace {

const QImage& markerImage(bool selected)
{
    initializeProgramResources();
    static const QImage plain(QStringLiteral(":/images/Marker.png"));
    static const QImage chosen(QStringLiteral(":/images/MarkerSelected.png"));
    return selected ? chosen : plain;
}

} // namespace

void DrawTickAt(QPainter& painter, float x, float y, float height)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(102, 102, 102), 1));
    painter.drawLine(QPointF(x - 0.5, y), QPointF(x - 0.5, y + height));
    painter.setPen(QPen(QColor(239, 239, 239), 1));
    painter.drawLine(QPointF(x + 0.5, y), QPointF(x + 0.5, y + height));
    // The pixel centred at (x + 0.5, y + height + 1.5); Qt's drawPoint would round it to the next one.
    painter.fillRect(QRectF(x, y + height + 1, 1, 1), QColor(216, 216, 216));
    painter.restore();
}

void DrawMarkerAt(QPainter& painter, const QPointF& point, bool selected)
{
    const QImage& image = markerImage(selected);
    painter.save();
    // The painter's y grows upwards: flip back about the picture's top edge so it stands upright.
    painter.translate(point.x() - 6, point.y() - 2 + image.height());
    painter.scale(1, -1);
    painter.drawImage(QPointF(0, 0), image);
    painter.restore();
}

QColor grayColor(float level)
{
    const int value = int(level * 255);
    return QColor(value, value, value);
}
