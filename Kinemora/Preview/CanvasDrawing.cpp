// The shared drawing helpers of the canvas views.
#include "Kinemora/Preview/CanvasDrawing.h"

#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/AttributedStringAttributes.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Font.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/String.h"
#include "UILibrary/Drawing/DrawingFunctions.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPen>

#include <algorithm>
#include <cmath>

using Orbel::geometry::Point;

namespace {

// The hint's font sizes in points, and the room kept clear at each side of the viewport.
constexpr float HintFontSize = 30.0f;
constexpr float SmallestHintFontSize = 10.0f;
constexpr float HintSideMargin = 8.0f;

// The size is part of the attributes, so trying another size means building a new string.
Orbel::Graphics::AttributedString hintString(const Orbel::Foundation::String& text, const Orbel::Graphics::Color& color,
                                             float fontSize)
{
    Orbel::Graphics::AttributedStringAttributes attributes;
    attributes.font = Orbel::Graphics::Font::boldSystemFontOfSize(fontSize);
    attributes.hasFont = true;
    attributes.color = color;
    attributes.hasColor = true;
    return Orbel::Graphics::AttributedString(text, attributes);
}

} // namespace

void DrawHintTextInFrame(QPainter& painter, const Orbel::Foundation::String& text, const Orbel::Graphics::Color& color)
{
    // QPainter::viewport() is in device coordinates and ignores the world transform, so the fit
    // and the centring hold only while one painter unit is one viewport pixel.
    const QRect viewport = painter.viewport();
    // A hint wider than the view is drawn smaller until it fits.
    const float room = float(viewport.width()) - 2.0f * HintSideMargin;
    float fontSize = HintFontSize;
    Orbel::Graphics::AttributedString string = hintString(text, color, fontSize);
    // A viewport 200 wide leaves room for 184. The size drops a point at a time, at most 20 times
    // from 30 to 10, and stops there even if the text is still too wide; it then overhangs both
    // sides equally. The lower bound also ends the loop when the viewport is narrower than the two
    // margins and the room is negative.
    while (string.size().width > room && fontSize > SmallestHintFontSize) {
        fontSize = std::max(SmallestHintFontSize, fontSize - 1.0f);
        string = hintString(text, color, fontSize);
    }
    // Measured after the loop, at the size really drawn. With a viewport at x 10, 200 wide, and
    // text 120 wide, the origin's x is (200 + 20) / 2 - 60 = 50, leaving 40 on each side.
    const Orbel::geometry::Size size = string.size();
    // Symmetric about the viewport's centre, so the y-up flip keeps the text centred.
    const Point origin(float((viewport.width() + 2 * viewport.x()) * 0.5 - size.width * 0.5),
                       float((viewport.height() + 2 * viewport.y()) * 0.5 - size.height * 0.5));
    DrawAttributedString(painter, string, origin);
}

void HintTextInFrame(QPainter& painter, const Orbel::geometry::Rectangle& /*frame*/,
                     const Orbel::Foundation::String& text)
{
    DrawHintTextInFrame(painter, text, Orbel::Graphics::Color::lightGray());
}

void DragAnImageHere(QPainter& painter, const Orbel::geometry::Rectangle& frame)
{
    HintTextInFrame(painter, frame, Orbel::Foundation::makeString(QObject::tr("Drag photos here.")));
}

void DrawFocusRingInside(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setPen(QPen(QPalette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // The 2-pixel pen is centred on the outline, so the outline lies one pixel inside: a 100 x 50
    // rect at 0, 0 gives 1, 1, 98 x 48, and the stroke reaches its outer edge without crossing it.
    painter.drawRect(QRectF(rect.left() + 1, rect.top() + 1, rect.width() - 2, rect.height() - 2));
    painter.restore();
}

void DrawPathMarker(QPainter& painter, const Point& point, const Orbel::Graphics::Color& color, bool filled)
{
    painter.save();
    // For the point (10, 10) the square runs from 9 to 12 across and 8.5 to 11.5 down.
    const QRectF square(point.x() - 1.0, point.y() - 1.5, 3.0, 3.0);
    const QColor colour = getQColor(color);
    // Filled before the outline, which straddles the square's edge and would otherwise lose its
    // inner half.
    painter.fillRect(square, filled ? colour : QColor(Qt::white));
    painter.setPen(QPen(colour));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square);
    painter.restore();
}

void AppendArrowAtAngle(Orbel::Graphics::BezierPath& path, float angle, float length, float halfOpening)
{
    // The path must already have a current point, which becomes the tip.
    const Point tip = path.currentPosition();
    // Negative: the sides end behind the tip.
    const float d = float(length / -1.4142135623730951);
    // With angle 0, length 14.14 and a half-opening of pi/4, d is -10 and the corners lie 7.07
    // behind the tip, one 7.07 to each side.
    const Point a(float(tip.x() + d * std::cos(double(angle) - halfOpening)),
                  float(tip.y() + d * std::sin(double(angle) - halfOpening)));
    const Point b(float(tip.x() + d * std::cos(double(angle) + halfOpening)),
                  float(tip.y() + d * std::sin(double(angle) + halfOpening)));
    // Built apart and appended as a subpath of its own, so closing it joins b to the tip and
    // leaves the curve before it open.
    Orbel::Graphics::BezierPath head;
    head.moveTo(tip);
    head.lineTo(a);
    head.lineTo(b);
    head.closePath();
    path.append(head);
}

void DrawBadge(QPainter& painter, int number, const QRectF& rect, int alignment, double opacity, const QBrush& brush,
               const QPen& pen, bool rounded)
{
    const QPainter::RenderHints hints = painter.renderHints();
    painter.setRenderHint(QPainter::Antialiasing);
    const QString text = QString::number(number);
    const QFont font = painter.font();
    // Set before measuring, since boundingRect uses the painter's current font.
    painter.setFont(Orbel::Graphics::getQFont(Orbel::Graphics::Font::boldSystemFontOfSize(11.0f)));
    // The inset is wider than the margin the shape adds around the text, so a badge aligned to an
    // edge stays inside the rectangle if its text fits. Rounded and aligned right in a rectangle
    // ending at x 100, the text ends at 92 and the ellipse at 99.
    const QRectF inset = rounded ? rect.adjusted(8, 5, -8, -5) : rect.adjusted(6, 6, -6, -6);
    const QRectF textBox = painter.boundingRect(inset, alignment, text);
    QPainterPath shape;
    if (rounded)
        shape.addEllipse(textBox.adjusted(-6, -2, 7, 3));
    else
        shape.addRect(textBox.adjusted(-4, -3, 4, 3));
    painter.setOpacity(opacity);
    painter.fillPath(shape, brush);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Qt::white));
    // The alignment is already in textBox, so the text is drawn without flags.
    painter.drawText(textBox, text);
    painter.strokePath(shape, pen);
    painter.setFont(font);
    // Antialiasing is the one hint changed, so it alone is put back.
    painter.setRenderHint(QPainter::Antialiasing, hints.testFlag(QPainter::Antialiasing));
}
