#pragma once
// Float points, sizes and rectangles: the plain values that frames, key-frame rectangles and hit tests
// are computed with. Values only; safe on any thread.
#include <iosfwd>

class QSize;

namespace Orbel::geometry {

class AffineTransform;

class Point {
public:
    Point() = default;
    Point(float x, float y)
        : m_x(x)
        , m_y(y)
    {
    }

    float x() const { return m_x; }
    float y() const { return m_y; }

    // Takes the point as (x, y, 1, 1): the third column (m8, m9) is added as well as the translation.
    Point transform(const AffineTransform& t) const;

    bool equalAlmost(const Point& other, float tolerance) const;
    // The distance is below tolerance + 0.5.
    bool isNear(const Point& other, float tolerance) const;
    bool isWithinRadius(const Point& other, float radius) const;

    bool operator==(const Point& other) const { return m_x == other.m_x && m_y == other.m_y; }
    bool operator!=(const Point& other) const { return !(*this == other); }

private:
    float m_x = 0;
    float m_y = 0;
};

bool IsPointNear(const Point& a, const Point& b, float tolerance);

struct Size {
    float width = 0;
    float height = 0;

    Size() = default;
    Size(float w, float h)
        : width(w)
        , height(h)
    {
    }
    explicit Size(const Point& p)
        : width(p.x())
        , height(p.y())
    {
    }

    // The point formula applied to (width, height).
    Size transform(const AffineTransform& t) const;
    bool equalAlmost(const Size& other, float tolerance) const;

    bool operator==(const Size& other) const { return width == other.width && height == other.height; }
    bool operator!=(const Size& other) const { return !(*this == other); }
};

Size makeSize(const QSize& size);

// A rectangle whose width or height is negative counts as null in unionRectangle.
struct Rectangle {
    Point origin;
    Size size;

    Rectangle() = default;
    Rectangle(const Point& o, const Size& s)
        : origin(o)
        , size(s)
    {
    }
    Rectangle(float x, float y, float width, float height)
        : origin(x, y)
        , size(width, height)
    {
    }

    static Rectangle fromSize(const Size& size) { return Rectangle(Point(), size); }

    // The far edges are outside.
    bool contains(const Point& p) const;
    // The far edges are inside.
    bool contains1(const Point& p) const;
    // Touching edges count as inside.
    bool contains(const Rectangle& other) const;
    // The interiors overlap; sharing an edge is not enough.
    bool intersects(const Rectangle& other) const;
    Rectangle unionRectangle(const Rectangle& other) const;
    // The largest rectangle of ratio width / height centred in this one.
    Rectangle fitToAspectRatio(float ratio) const;
    Rectangle inset(float d) const;
    bool equalAlmost(const Rectangle& other, float tolerance) const;

    bool operator==(const Rectangle& other) const { return origin == other.origin && size == other.size; }
    bool operator!=(const Rectangle& other) const { return !(*this == other); }
};

// The component-wise average of two rectangles.
Rectangle MidRect(const Rectangle& a, const Rectangle& b);

// {{x,y},{width,height}}
std::ostream& operator<<(std::ostream& stream, const Rectangle& rectangle);

} // namespace Orbel::geometry
