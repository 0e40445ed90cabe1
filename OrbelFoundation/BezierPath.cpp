/*
 * Gives a QPainterPath value semantics behind a private block and converts between its double
 * points and the float points of the interface. Constructors put the path into a block of their
 * own, and the editing methods change that block in place. Set operations and bounds are left to
 * Qt. The iterator regroups Qt's flat element list, where a curve takes three entries, into whole
 * moves, lines and curves.
 */
#include "OrbelFoundation/BezierPath.h"

#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Exception.h"

#include <QPainterPath>
#include <QTransform>

#include <boost/make_shared.hpp>

namespace Orbel::Graphics {

using geometry::Point;

// Defined here so that the header can do with a forward declaration of the Qt type.
struct BezierPath::PrivateData {
    QPainterPath path;
};

namespace {

// Failed checks of the path are reported under this source name.
constexpr const char* CheckSource = "Imaging/BezierPath";

QPointF toQt(const Point& p)
{
    return QPointF(p.x(), p.y());
}

// Narrows to float, so a point read back can differ slightly from the double that Qt holds.
Point fromQt(const QPointF& p)
{
    return Point(static_cast<float>(p.x()), static_cast<float>(p.y()));
}

// Makes a new block on each call. Sharing the pointer instead would let an edit of one path show
// up in its copies.
boost::shared_ptr<BezierPath::PrivateData> dataOf(const QPainterPath& path)
{
    auto data = boost::make_shared<BezierPath::PrivateData>();
    data->path = path;
    return data;
}

} // namespace

BezierPath::BezierPath()
    : m_data(boost::make_shared<PrivateData>())
{
}

BezierPath::BezierPath(const BezierPath& other)
    : m_data(dataOf(other.m_data->path))
{
}

BezierPath& BezierPath::operator=(const BezierPath& other)
{
    m_data->path = other.m_data->path;
    return *this;
}

// Copies the path out of the block and does not keep the pointer, which must not be null.
BezierPath::BezierPath(const boost::shared_ptr<PrivateData>& data)
    : m_data(dataOf(data->path))
{
}

BezierPath::~BezierPath() = default;

BezierPath BezierPath::fromRectangle(const geometry::Rectangle& r)
{
    QPainterPath path;
    path.addRect(QRectF(r.origin.x(), r.origin.y(), r.size.width, r.size.height));
    return makeBezierPath(path);
}

// Qt builds the ellipse from cubic curves, so iterating the result gives curve elements.
BezierPath BezierPath::fromEllipse(const geometry::Rectangle& r)
{
    QPainterPath path;
    path.addEllipse(QRectF(r.origin.x(), r.origin.y(), r.size.width, r.size.height));
    return makeBezierPath(path);
}

void BezierPath::moveTo(const Point& point)
{
    m_data->path.moveTo(toQt(point));
}

void BezierPath::lineTo(const Point& point)
{
    m_data->path.lineTo(toQt(point));
}

void BezierPath::curveTo(const Point& end, const Point& control1, const Point& control2)
{
    // Qt takes the end point last, whereas this interface takes it first.
    m_data->path.cubicTo(toQt(control1), toQt(control2), toQt(end));
}

// No close marker is stored; a closing edge comes out of the iterator as an ordinary line.
void BezierPath::closePath()
{
    m_data->path.closeSubpath();
}

void BezierPath::append(const BezierPath& other)
{
    m_data->path.addPath(other.m_data->path);
}

// Works on filled areas: Qt treats open subpaths as closed, and the outcome replaces this path.
void BezierPath::subtract(const BezierPath& other)
{
    m_data->path = m_data->path.subtracted(other.m_data->path);
}

void BezierPath::transform(const geometry::AffineTransform& t)
{
    m_data->path = geometry::getQTransform(t).map(m_data->path);
}

BezierPath BezierPath::transformed(const geometry::AffineTransform& t) const
{
    BezierPath copy(*this);
    copy.transform(t);
    return copy;
}

BezierPath BezierPath::intersected(const BezierPath& other) const
{
    return makeBezierPath(m_data->path.intersected(other.m_data->path));
}

// Qt's exact bounds of the curves, which can be smaller than the box around their control points.
geometry::Rectangle BezierPath::bounds() const
{
    const QRectF r = m_data->path.boundingRect();
    return geometry::Rectangle(static_cast<float>(r.x()), static_cast<float>(r.y()), static_cast<float>(r.width()),
                               static_cast<float>(r.height()));
}

// Qt also calls a path empty when it holds just one move, so an iterator may still have an element
// to give when this is true.
bool BezierPath::isEmpty() const
{
    return m_data->path.isEmpty();
}

Point BezierPath::currentPosition() const
{
    return fromQt(m_data->path.currentPosition());
}

BezierPath::ElementIterator::ElementIterator(const BezierPath& path)
    : m_path(path)
{
}

bool BezierPath::ElementIterator::hasNext() const
{
    const QPainterPath path = getQPainterPath(m_path);
    return m_index < path.elementCount();
}

// Advances by 1 for a move or line and by 3 for a curve. For a move, a curve and a line Qt holds
// five entries, and the index goes 0, 1, 4, 5.
BezierPath::Element BezierPath::ElementIterator::next()
{
    const QPainterPath path = getQPainterPath(m_path);
    const int count = path.elementCount();
    Element result;
    if (m_index < 0 || m_index >= count)
        DoThrowIn(CheckSource, false);
    const QPainterPath::Element element = path.elementAt(m_index);
    switch (element.type) {
    case QPainterPath::MoveToElement:
    case QPainterPath::LineToElement:
        result.kind = element.type == QPainterPath::MoveToElement ? Element::Move : Element::Line;
        result.points[0] = fromQt(element);
        m_index += 1;
        return result;
    case QPainterPath::CurveToElement: {
        // A curve element is followed by two data elements: the second control point and the end.
        if (m_index + 2 >= count)
            DoThrowIn(CheckSource, false);
        result.kind = Element::Curve;
        // Qt stores first control, second control, end; the end goes to slot 0 so that the target
        // is there for each kind.
        result.points[0] = fromQt(path.elementAt(m_index + 2));
        result.points[1] = fromQt(element);
        result.points[2] = fromQt(path.elementAt(m_index + 1));
        m_index += 3;
        return result;
    }
    // A data entry in this place means the index is not at the start of an element, so the call
    // ends in the failure below.
    case QPainterPath::CurveToDataElement:
        break;
    }
    DoThrowIn(CheckSource, false);
    return result;
}

BezierPath makeBezierPath(const QPainterPath& path)
{
    return BezierPath(dataOf(path));
}

// Returns a copy, but Qt shares the contents until one side changes, which keeps the iterator's
// call per step cheap.
QPainterPath getQPainterPath(const BezierPath& path)
{
    return path.m_data->path;
}

bool operator==(const BezierPath& a, const BezierPath& b)
{
    return getQPainterPath(a) == getQPainterPath(b);
}

bool operator!=(const BezierPath& a, const BezierPath& b)
{
    return !(a == b);
}

} // namespace Orbel::Graphics
