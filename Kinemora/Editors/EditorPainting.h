#pragma once
// The small conversions the editors paint with: the y-up painter of a view and the rectangles between
// the model's floats and Qt. Main thread only.
#include "OrbelFoundation/GeometryPrimitives.h"

#include <QRect>
#include <QRectF>

class QPainter;
class QWidget;

namespace EditorPainting {

// Antialiased, y growing upward from the bottom-left corner of the widget.
void beginUpwardPainting(QPainter& painter, const QWidget& view);
// (0, 0, width, height) of the widget, as floats.
Orbel::geometry::Rectangle viewRectangle(const QWidget& view);

inline QRectF qRectangle(const Orbel::geometry::Rectangle& rect)
{
    return QRectF(rect.origin.x(), rect.origin.y(), rect.size.width, rect.size.height);
}

} // namespace EditorPainting
