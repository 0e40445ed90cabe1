/*
 * Computes rectangle cuts and closed vector paths, keeping no state between calls. The iris shapes
 * take a size from the rectangle's dimensions and multiply it by the factor, so raising the factor
 * grows them. The sector and the double sweep take angles instead, and choose their outline by
 * testing which side of the rectangle a ray or an arm reaches.
 */
#include "Transitions/Shapes/TransitionsUtility.h"

#include "OrbelFoundation/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace Orbel::Transitions {

using geometry::Point;
using geometry::Rectangle;
using Graphics::BezierPath;

namespace {
constexpr double Pi = 3.141592653589793;
constexpr double HalfPi = 1.5707963267948966;

Point center(const Rectangle& r)
{
    return {r.origin.x() + r.size.width / 2, r.origin.y() + r.size.height / 2};
}

// The closing edge runs from the last point back to the first, so callers list each corner once,
// in drawing order.
BezierPath polygon(std::initializer_list<Point> points)
{
    BezierPath path;
    bool first = true;
    for (const Point& point : points) {
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    path.closePath();
    return path;
}
} // namespace

// The source must be a separate object from both outputs: they are zeroed first, and the branches
// for a too thick slice read the source again afterwards.
void DivideRect(const Rectangle& source, Rectangle& slice, Rectangle& remainder, float amount, DivideRectEdge edge)
{
    const float x = source.origin.x();
    const float y = source.origin.y();
    const float w = source.size.width;
    const float h = source.size.height;
    slice = Rectangle();
    remainder = Rectangle();
    if (w <= 0 || h <= 0)
        return;
    switch (edge) {
    case DivideRectLeft:
        if (amount > w) {
            slice = source;
            remainder = Rectangle(x + w, y, 0, h);
        } else {
            slice = Rectangle(x, y, amount, h);
            remainder = Rectangle(x + amount, y, w - amount, h);
        }
        break;
    case DivideRectBottom:
        if (amount > h) {
            slice = source;
            remainder = Rectangle(x, y + h, w, 0);
        } else {
            slice = Rectangle(x, y, w, amount);
            remainder = Rectangle(x, y + amount, w, h - amount);
        }
        break;
    case DivideRectRight:
        if (amount > w) {
            slice = source;
            remainder = Rectangle(x, y, 0, h);
        } else {
            // With a source 100 wide at x = 0 and an amount of 30, the slice starts at 70 and the
            // remainder keeps 0 to 70.
            slice = Rectangle(x + w - amount, y, amount, h);
            remainder = Rectangle(x, y, w - amount, h);
        }
        break;
    case DivideRectTop:
        if (amount > h) {
            slice = source;
            remainder = Rectangle(x, y, w, 0);
        } else {
            slice = Rectangle(x, y + h - amount, w, amount);
            remainder = Rectangle(x, y, w, h - amount);
        }
        break;
    }
}

BezierPath bezierPathWithSquareInRect(const Rectangle& r, float factor)
{
    // Taking the larger side makes the square cover the rectangle at factor 1: 200 by 100 gives a
    // side of 200, reaching 50 beyond the top and the bottom.
    const float side = std::max(r.size.width, r.size.height) * factor;
    return BezierPath::fromRectangle(
        Rectangle(r.origin.x() + (r.size.width - side) / 2, r.origin.y() + (r.size.height - side) / 2, side, side));
}

BezierPath bezierPathWithCircleInRect(const Rectangle& r, float factor)
{
    const double w = r.size.width;
    const double h = r.size.height;
    const float radius = static_cast<float>(factor * std::sqrt(w * w + h * h) * 0.5);
    const Point c = center(r);
    return BezierPath::fromEllipse(Rectangle(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius));
}

BezierPath bezierPathWithDiamondInRect(const Rectangle& r, float factor)
{
    // At factor 1 the edges pass through the rectangle's corners: on an edge the distances across
    // and up from the centre add up to the radius, and for 200 by 100 a corner has 100 + 50 = 150.
    const float radius = (r.size.width + r.size.height) / 2 * factor;
    const Point c = center(r);
    return polygon(
        {{c.x(), c.y() + radius}, {c.x() - radius, c.y()}, {c.x(), c.y() - radius}, {c.x() + radius, c.y()}});
}

BezierPath bezierPathWithStarInRect(const Rectangle& r, float factor)
{
    const double w = r.size.width;
    const double h = r.size.height;
    const float inner = static_cast<float>(factor * std::sqrt(w * w + h * h) * 0.5 * double(0.85f));
    // The constants are the cosines of 36 and 72 degrees; their ratio, about 2.618, is that of a
    // regular five-pointed star.
    const float outer = static_cast<float>(0.8090170163879178 * inner / 0.3090169988271643);
    const Point c = center(r);
    const auto vertex = [&c](double angle, float radius) {
        return Point(static_cast<float>(c.x() + std::cos(angle) * radius),
                     static_cast<float>(c.y() + std::sin(angle) * radius));
    };
    BezierPath path;
    path.moveTo(Point(static_cast<float>(c.x() + 0.9510565135936411 * outer),
                      static_cast<float>(c.y() + 0.3090170026893479 * outer)));
    // The path began at the outer vertex at 18 degrees. From this inner vertex at 54 degrees each
    // step adds 36, so the last outer vertex falls at 378 degrees, back on the start.
    float angle = 0.942477822303772f;
    for (int point = 0; point < 5; ++point) {
        path.lineTo(vertex(angle, inner));
        angle = static_cast<float>(angle + 0.6283185400806344);
        path.lineTo(vertex(angle, outer));
        angle = static_cast<float>(angle + 0.6283185400806344);
    }
    path.closePath();
    return path;
}

BezierPath bezierPathWithHeartInRect(const Rectangle& r, float factor)
{
    // Design units: x from -40 to 40, the dip between the lobes at (0, 18), the tip at (0, -54).
    BezierPath path;
    path.moveTo({0, 18});
    path.curveTo({-20, 36}, {0, 24}, {-10, 36});
    path.curveTo({-40, 14}, {-30, 36}, {-40, 28});
    path.curveTo({0, -54}, {-40, -8}, {-8, -44});
    path.curveTo({40, 14}, {8, -44}, {40, -8});
    path.curveTo({20, 36}, {40, 28}, {30, 36});
    path.curveTo({0, 18}, {10, 36}, {0, 24});
    path.closePath();
    const Point c = center(r);
    // Only the height sets the size. At factor 1 the dip lies half a height above the centre and
    // the tip one and a half heights below it (18 / 36 and 54 / 36).
    const float scale = r.size.height * factor / 36;
    geometry::AffineTransform transform;
    transform.translate(c.x(), c.y(), 0);
    transform.scale(scale, scale, 1);
    path.transform(transform);
    return path;
}

BezierPath bezierPathWithSectorInRect(const Rectangle& r, float startAngle, float endAngle)
{
    const float w = r.size.width;
    const float h = r.size.height;
    const float diagonal = static_cast<float>(std::atan2(h, w));

    // Sides are numbered counter-clockwise, 0 right, 1 top, 2 left, 3 bottom, and go on counting
    // in the next turn, so 4 is the right side again. This keeps the end side from falling below
    // the start side when the sweep passes angle 0.
    int startSide = 8;
    for (int k = 0; k < 4; ++k) {
        if (startAngle < k * Pi + diagonal) {
            startSide = 2 * k;
            break;
        }
        if (startAngle < (k + 1) * Pi - diagonal) {
            startSide = 2 * k + 1;
            break;
        }
    }
    int k = startSide / 2;
    int endSide = 2 * k;
    while (k <= 7) {
        if (endAngle < k * Pi + diagonal)
            break;
        ++k;
        endSide += 2;
        if (endAngle < k * Pi - diagonal) {
            --endSide;
            break;
        }
    }

    // Finds where a ray from the centre meets the given side. The divisor is the cosine for the
    // right and left sides and the sine for the top and bottom, negated where it would be
    // negative, so the distance m comes out positive.
    const auto boundary = [w, h](float angle, int side) {
        const float cosine = static_cast<float>(std::cos(angle));
        const float sine = static_cast<float>(std::sin(angle));
        float m = 0;
        switch (side % 4) {
        case 0:
            m = w / (2 * cosine);
            break;
        case 1:
            m = h / (2 * sine);
            break;
        case 2:
            m = w / (-2 * cosine);
            break;
        default:
            m = h / (-2 * sine);
            break;
        }
        return Point(w / 2 + cosine * m, h / 2 + sine * m);
    };
    const Point corners[4] = {{w, h}, {0, h}, {0, 0}, {w, 0}};

    BezierPath path;
    path.moveTo({w / 2, h / 2});
    path.lineTo(boundary(startAngle, startSide));
    // Corner i lies between sides i and i + 1. For a 100 by 100 square swept from 0 to pi, the
    // sides are 0 and 2, so the path runs (50, 50), (100, 50), (100, 100), (0, 100), (0, 50): the
    // upper half.
    for (int side = startSide; side < endSide; ++side)
        path.lineTo(corners[side % 4]);
    path.lineTo(boundary(endAngle, endSide));
    path.closePath();
    return path;
}

BezierPath bezierPathWithDoubleSweepInRect(const Rectangle& r, float angle)
{
    const float x = r.origin.x();
    const float y = r.origin.y();
    const float w = r.size.width;
    const float h = r.size.height;
    // The angle, measured from straight up, at which both arms reach the middle of the top edge.
    const float meet = static_cast<float>(std::atan2(w, h));
    if (angle < meet) {
        // Before the arms meet, each cuts off its own top corner, so the region is two separate
        // triangles. For 200 by 100 at pi / 4, d is 50.
        const float d = static_cast<float>(h / 2 * std::tan(double(angle)));
        BezierPath path = polygon({{x, y + h}, {x + d, y + h}, {x, y + h / 2}});
        path.append(polygon({{x + w, y + h}, {x + w - d, y + h}, {x + w, y + h / 2}}));
        return path;
    }
    if (Pi - meet > angle) {
        // The arms now cross on the vertical centre line; rise is positive above the hinges, zero
        // at pi / 2 and negative below them.
        const float rise = static_cast<float>(w / 2 * std::tan(HalfPi - angle));
        return polygon({{x + w, y + h}, {x, y + h}, {x, y + h / 2}, {x + w / 2, y + h / 2 + rise}, {x + w, y + h / 2}});
    }
    // The arms end on the bottom edge, d in from each corner; d shrinks to zero at pi, which
    // completes the rectangle.
    const float d = static_cast<float>(h / 2 * std::tan(Pi - angle));
    return polygon({{x + w, y + h}, {x, y + h}, {x, y + h / 2}, {x + d, y}, {x + w - d, y}, {x + w, y + h / 2}});
}

} // namespace Orbel::Transitions
