#pragma once
// Filling and text drawing for the views, which draw with y upwards. Each function leaves the
// painter's state as it found it. Main thread only (text layout needs the application object).
#include <QPainter>

namespace Orbel::geometry {
class Point;
struct Rectangle;
} // namespace Orbel::geometry

namespace Orbel::Graphics {
class AttributedString;
class Color;
} // namespace Orbel::Graphics

void DrawFilledRect(QPainter& painter, const Orbel::geometry::Rectangle& rect, const Orbel::Graphics::Color& color,
                    QPainter::CompositionMode mode);

// A linear gradient from the start point (start colour) to the end point (end colour).
void DrawGradientFilledRect(QPainter& painter, const Orbel::geometry::Rectangle& rect,
                            const Orbel::geometry::Point& start, const Orbel::geometry::Point& end,
                            const Orbel::Graphics::Color& startColor, const Orbel::Graphics::Color& endColor);

// The same for the rectangle with corners rounded by the radius.
void DrawGradientFilledRoundedRect(QPainter& painter, const Orbel::geometry::Rectangle& rect, float radius,
                                   const Orbel::geometry::Point& start, const Orbel::geometry::Point& end,
                                   const Orbel::Graphics::Color& startColor, const Orbel::Graphics::Color& endColor);

// Draws the text upright in a y-up painter with the bottom-left corner of its block at the point.
void DrawAttributedString(QPainter& painter, const Orbel::Graphics::AttributedString& string,
                          const Orbel::geometry::Point& point);

// Draws the text centred in the rectangle, clipped to it.
void DrawAttributedString(QPainter& painter, const Orbel::Graphics::AttributedString& string,
                          const Orbel::geometry::Rectangle& rect);
