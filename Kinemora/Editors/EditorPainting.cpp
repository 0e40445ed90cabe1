/*
 * Sets up painting with y upward for a widget and gives its bounds as floats.
 */
#include "Kinemora/Editors/EditorPainting.h"

#include <QPainter>
#include <QWidget>

namespace EditorPainting {

void beginUpwardPainting(QPainter& painter, const QWidget& view)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The shift must come before the flip: in a view 300 high, y 0 then lands on device row 300
    // and y 300 on row 0.
    painter.translate(0.0, double(view.height()));
    painter.scale(1.0, -1.0);
}

Orbel::geometry::Rectangle viewRectangle(const QWidget& view)
{
    return Orbel::geometry::Rectangle(0, 0, float(view.width()), float(view.height()));
}

} // namespace EditorPainting
