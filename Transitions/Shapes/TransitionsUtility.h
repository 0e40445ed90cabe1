#pragma once
// The rectangle cuts and vector outlines several transitions share: a slice from one edge of a rectangle,
// the iris shapes (square, circle, diamond, star, heart) grown by a factor about the rectangle's centre,
// the pie sector of the radial wipes and the region swept by the double sweep's two arms. Coordinates run
// y-up; angles are radians counted counter-clockwise from +x. Pure functions: thread-safe.
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::Transitions {

// The edge DivideRect cuts from. Its type is fixed, so any int is a value (DivideRect ignores the others).
enum DivideRectEdge : int { DivideRectLeft = 0, DivideRectBottom = 1, DivideRectRight = 2, DivideRectTop = 3 };

// Cuts a slice `amount` thick from the edge; the remainder is the rest. A slice thicker than the source
// takes the whole source and leaves a remainder of no thickness at the far side. An empty source or an
// edge above 3 gives two zero rectangles.
void DivideRect(const geometry::Rectangle& source, geometry::Rectangle& slice, geometry::Rectangle& remainder,
                float amount, DivideRectEdge edge);

// The shapes, scaled about the rectangle's centre by the factor (0 a point). At 1 the square's side is
// the rectangle's larger side, the circle passes through its corners, the diamond's half diagonal is
// (width + height) / 2, the star's inner radius 0.85 of half the rectangle's diagonal, and the heart is
// twice the rectangle's height from tip to the dip between its lobes.
Graphics::BezierPath bezierPathWithSquareInRect(const geometry::Rectangle& rectangle, float factor);
Graphics::BezierPath bezierPathWithCircleInRect(const geometry::Rectangle& rectangle, float factor);
Graphics::BezierPath bezierPathWithDiamondInRect(const geometry::Rectangle& rectangle, float factor);
Graphics::BezierPath bezierPathWithStarInRect(const geometry::Rectangle& rectangle, float factor);
Graphics::BezierPath bezierPathWithHeartInRect(const geometry::Rectangle& rectangle, float factor);

// The part of (0, 0, width, height) between the rays from its centre at the two angles, swept
// counter-clockwise from the start (0 <= start <= end, start below 4 pi minus the diagonal's angle). The
// rectangle's origin is not used.
Graphics::BezierPath bezierPathWithSectorInRect(const geometry::Rectangle& rectangle, float startAngle, float endAngle);

// The region above two arms hinged at the middles of the left and right sides that turn from pointing up
// (angle 0: nothing) to pointing down (angle pi: the whole rectangle).
Graphics::BezierPath bezierPathWithDoubleSweepInRect(const geometry::Rectangle& rectangle, float angle);

} // namespace Orbel::Transitions
