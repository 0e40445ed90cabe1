/*
 * Draws rectangles, gradients and formatted text given in Orbel types through a QPainter. Small
 * converters turn the geometry into Qt's, and the text functions assume a painter whose y axis
 * points upwards. Painter state changed on the way is put back by a save and restore pair in each
 * drawing function.
 */
#include "UILibrary/Drawing/DrawingFunctions.h"

#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QTextDocument>
#include <QTransform>

namespace {

QRectF qRect(const Orbel::geometry::Rectangle& rect)
{
    return QRectF(rect.origin.x(), rect.origin.y(), rect.size.width, rect.size.height);
}

QPointF qPoint(const Orbel::geometry::Point& point)
{
    return QPointF(point.x(), point.y());
}

QLinearGradient linearGradient(const Orbel::geometry::Point& start, const Orbel::geometry::Point& end,
                               const Orbel::Graphics::Color& startColor, const Orbel::Graphics::Color& endColor)
{
    // The points are in the painter's coordinates, not relative to the filled shape. Beyond them
    // Qt's default spread continues the end colours.
    QLinearGradient gradient(qPoint(start), qPoint(end));
    gradient.setColorAt(0, Orbel::Graphics::getQColor(startColor));
    gradient.setColorAt(1, Orbel::Graphics::getQColor(endColor));
    return gradient;
}

} // namespace

void DrawFilledRect(QPainter& painter, const Orbel::geometry::Rectangle& rect, const Orbel::Graphics::Color& color,
                    QPainter::CompositionMode mode)
{
    painter.save();
    painter.setCompositionMode(mode);
    painter.fillRect(qRect(rect), QBrush(Orbel::Graphics::getQColor(color)));
    painter.restore();
}

void DrawGradientFilledRect(QPainter& painter, const Orbel::geometry::Rectangle& rect,
                            const Orbel::geometry::Point& start, const Orbel::geometry::Point& end,
                            const Orbel::Graphics::Color& startColor, const Orbel::Graphics::Color& endColor)
{
    painter.save();
    // No composition mode is set here, so the fill uses whichever one the painter already has.
    painter.fillRect(qRect(rect), QBrush(linearGradient(start, end, startColor, endColor)));
    painter.restore();
}

void DrawGradientFilledRoundedRect(QPainter& painter, const Orbel::geometry::Rectangle& rect, float radius,
                                   const Orbel::geometry::Point& start, const Orbel::geometry::Point& end,
                                   const Orbel::Graphics::Color& startColor, const Orbel::Graphics::Color& endColor)
{
    painter.save();
    QPainterPath path;
    // The radius is in the rectangle's own units, Qt's default for this call, and not a
    // percentage.
    path.addRoundedRect(qRect(rect), radius, radius);
    painter.fillPath(path, QBrush(linearGradient(start, end, startColor, endColor)));
    painter.restore();
}

void DrawAttributedString(QPainter& painter, const Orbel::Graphics::AttributedString& string,
                          const Orbel::geometry::Point& point)
{
    const auto document = Orbel::Graphics::getQTextDocument(string);
    const qreal height = document->size().height();
    // Document point (x, y) lands at (x, height - y): the block reads upright with y upwards.
    QTransform flip;
    // The later call acts on points first: y becomes y - height, then height - y. In a block 20
    // high the top line's 0 goes to 20 and the bottom's 20 to 0, so `point` is the block's lower
    // left corner.
    flip.scale(1, -1);
    flip.translate(0, -height);
    painter.save();
    painter.translate(qPoint(point));
    // Passing true combines the flip with the current transform; without it the move to `point`
    // and the caller's own transform would be lost.
    painter.setTransform(flip, true);
    document->drawContents(&painter);
    painter.restore();
}

void DrawAttributedString(QPainter& painter, const Orbel::Graphics::AttributedString& string,
                          const Orbel::geometry::Rectangle& rect)
{
    const Orbel::geometry::Size size = string.size();
    const float x = rect.origin.x();
    const float y = rect.origin.y();
    const float w = rect.size.width;
    const float h = rect.size.height;
    painter.save();
    // Intersecting keeps any clip the caller has set, so the text can't spill outside either area.
    painter.setClipRect(qRect(rect), Qt::IntersectClip);
    // Centres the text on both axes: x = 10, w = 100 and a text width of 40 give 60 - 20 = 40.
    // Text 120 wide would start at 0, overhang by 10 on each side and be clipped there.
    DrawAttributedString(painter, string,
                         Orbel::geometry::Point((2 * x + w) / 2 - size.width / 2, (2 * y + h) / 2 - size.height / 2));
    painter.restore();
}
