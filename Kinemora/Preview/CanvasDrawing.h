#pragma once
// Small things several views draw the same way: a hint in the middle of an empty view, the drop
// highlight ring, the marker of a point on a path, the arrow head at the end of a curve and the number
// badge of a dragged selection. Each takes a painter the caller has set up and leaves its state as it
// was (the badge leaves its opacity). Main thread only.
class QBrush;
class QPainter;
class QPen;
class QRect;
class QRectF;

namespace Orbel::Foundation {
class String;
}
namespace Orbel::Graphics {
class BezierPath;
class Color;
} // namespace Orbel::Graphics
namespace Orbel::geometry {
class Point;
struct Rectangle;
} // namespace Orbel::geometry

// The text in the bold system font of 30 points in the colour, centred in the painter's viewport; smaller
// (down to 10 points) when that is too wide for the viewport.
void DrawHintTextInFrame(QPainter& painter, const Orbel::Foundation::String& text, const Orbel::Graphics::Color& color);
// The hint in light gray; every caller passes the whole view, so the frame is not consulted.
void HintTextInFrame(QPainter& painter, const Orbel::geometry::Rectangle& frame, const Orbel::Foundation::String& text);
// The hint "Drag photos here.".
void DragAnImageHere(QPainter& painter, const Orbel::geometry::Rectangle& frame);
// A 2-pixel ring in the highlight colour covering the outermost two pixel rows and columns.
void DrawFocusRingInside(QPainter& painter, const QRect& rect);
// A 3 x 3 square at the point (half a pixel shifted on x), filled with the colour or white, outlined
// in the colour.
void DrawPathMarker(QPainter& painter, const Orbel::geometry::Point& point, const Orbel::Graphics::Color& color,
                    bool filled);
// Appends a closed triangular arrow head at the path's current point: the head points along the angle
// (radians), each side length / sqrt(2) long and turned by the half-opening from the backward direction.
void AppendArrowAtAngle(Orbel::Graphics::BezierPath& path, float angle, float length, float halfOpening);
// The number in white, in the bold system font of 11 points, on a shape filled with the brush and
// stroked with the pen: an ellipse when rounded, else a rectangle, around the text placed by the Qt
// alignment flags inside the rectangle (inset 8 across and 5 down when rounded, else 6). Drawn in the
// painter's own coordinates (y downwards) at the opacity, which stays set.
void DrawBadge(QPainter& painter, int number, const QRectF& rect, int alignment, double opacity, const QBrush& brush,
               const QPen& pen, bool rounded);
