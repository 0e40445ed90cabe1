/*
 * Compares the path's points with the corners of its own bounding rectangle, trying each starting
 * corner in both directions. Distances are measured after mapping to the device, so the tolerance
 * means the same at any scale.
 */
#include "Imaging/Painter/RectanglePath.h"

#include <QPainterPath>
#include <QPointF>

#include <cmath>

namespace Orbel::Imaging {

bool isRectanglePath(const QPainterPath& path, const QTransform& toDevice, double tolerance)
{
    const int count = path.elementCount();
    if (count < 4 || count > 5)
        return false;
    QPointF points[5];
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.type != (i == 0 ? QPainterPath::MoveToElement : QPainterPath::LineToElement))
            return false;
        points[i] = QPointF(element.x, element.y);
    }
    const auto near = [&toDevice, tolerance](const QPointF& a, const QPointF& b) {
        const QPointF apart = toDevice.map(a) - toDevice.map(b);
        return std::abs(apart.x()) <= tolerance && std::abs(apart.y()) <= tolerance;
    };
    // A fifth point may only close the outline; after this test the first four decide.
    if (count == 5 && !near(points[4], points[0]))
        return false;
    const QRectF bounds = path.boundingRect();
    const QPointF corners[4] = {bounds.topLeft(), bounds.topRight(), bounds.bottomRight(), bounds.bottomLeft()};
    for (int start = 0; start < 4; ++start) {
        // Modulo 4, a step of 3 walks backwards: from start 1 it visits corners 1, 0, 3, 2, while
        // a step of 1 visits 1, 2, 3, 0.
        for (const int step : {1, 3}) {
            bool inTurn = true;
            for (int i = 0; i < 4 && inTurn; ++i)
                inTurn = near(points[i], corners[(start + step * i) % 4]);
            if (inTurn)
                return true;
        }
    }
    return false;
}

} // namespace Orbel::Imaging
