#pragma once
// Segments and the free geometry functions: distances and hit tests along lines and rectangle edges,
// transforms between rectangles, and the plain 4x4 product the curve split uses. Safe on any thread.
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::geometry {

class AffineTransform;

struct Line {
    Point start;
    Point end;

    Line() = default;
    Line(const Point& s, const Point& e)
        : start(s)
        , end(e)
    {
    }
};

// Four rows of four floats.
struct Matrix4 {
    float m[4][4] = {};
};

Matrix4 MultiplyMatrix4(const Matrix4& a, const Matrix4& b);

// The distance from the point to the segment.
float Distance(const Point& point, const Line& line);

// The point lies nearer than the tolerance to the segment; on true, `fraction` (when given) receives how
// far along the segment the nearest point lies.
bool IsPointAlongLine(const Point& point, const Line& line, float tolerance, float* fraction = nullptr);

// The point lies along one of the four edges: left, top, right, bottom.
bool IsPointOnRect(const Point& point, const Rectangle& rectangle, float tolerance);

AffineTransform TransformTranslationToPoint(const Point& point);

// Maps the centre of `from` onto the centre of `to` (fitted to from's aspect ratio when asked) and
// scales `from` to its size.
AffineTransform TransformFromRectToRect(const Rectangle& from, const Rectangle& to, bool keepAspect);

// The axis-aligned box of the four transformed corners.
Rectangle BoundsOfTransformedRect(const Rectangle& rectangle, const AffineTransform& t);

} // namespace Orbel::geometry
