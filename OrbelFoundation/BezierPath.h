#pragma once
// The vector path value: shapes, masks and clips of image models, outlines and arrows. A value over a
// Qt painter path (double coordinates, float points at the interface); copies are independent.
// A path is changed by one thread at a time; a finished copy may be handed to another thread.
#include "OrbelFoundation/GeometryPrimitives.h"

#include <boost/shared_ptr.hpp>

class QPainterPath;

namespace Orbel::geometry {
class AffineTransform;
}

namespace Orbel::Graphics {

class BezierPath {
public:
    struct PrivateData;

    // One element of a path. A move or line holds its target in points[0]; a curve holds its end point,
    // first control point and second control point in points[0], [1] and [2].
    struct Element {
        enum Kind { Move = 0, Line = 1, Curve = 2 };
        int kind = Move;
        geometry::Point points[3];
    };

    // Walks the elements in order; the path must outlive the iterator.
    class ElementIterator {
    public:
        explicit ElementIterator(const BezierPath& path);
        bool hasNext() const;
        // Fails past the end or on an element that does not start a move, line or curve.
        Element next();

    private:
        const BezierPath& m_path;
        int m_index = 0;
    };

    BezierPath();
    BezierPath(const BezierPath& other);
    BezierPath& operator=(const BezierPath& other);
    explicit BezierPath(const boost::shared_ptr<PrivateData>& data);
    ~BezierPath();

    static BezierPath fromRectangle(const geometry::Rectangle& rectangle);
    static BezierPath fromEllipse(const geometry::Rectangle& rectangle);

    void moveTo(const geometry::Point& point);
    void lineTo(const geometry::Point& point);
    // The end point comes first.
    void curveTo(const geometry::Point& end, const geometry::Point& control1, const geometry::Point& control2);
    void closePath();
    void append(const BezierPath& other);
    void subtract(const BezierPath& other);
    // Maps through the 2-D part (m0, m1, m4, m5, m12, m13); the third column is not used.
    void transform(const geometry::AffineTransform& t);

    BezierPath transformed(const geometry::AffineTransform& t) const;
    BezierPath intersected(const BezierPath& other) const;
    geometry::Rectangle bounds() const;
    bool isEmpty() const;
    geometry::Point currentPosition() const;

private:
    boost::shared_ptr<PrivateData> m_data;

    friend QPainterPath getQPainterPath(const BezierPath& path);
};

BezierPath makeBezierPath(const QPainterPath& path);
QPainterPath getQPainterPath(const BezierPath& path);

// The Qt paths compare equal (fill rule, element kinds, points within Qt's tolerance).
bool operator==(const BezierPath& a, const BezierPath& b);
bool operator!=(const BezierPath& a, const BezierPath& b);

} // namespace Orbel::Graphics
