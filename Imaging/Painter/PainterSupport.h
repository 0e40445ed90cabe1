#pragma once
// Small helpers shared by the painter context's source files.
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace Orbel::Imaging {

// Saves the painter's state and restores it when the scope ends, also when drawing throws.
class PainterStateSaver {
public:
    explicit PainterStateSaver(QPainter& painter)
        : m_painter(painter)
    {
        m_painter.save();
    }
    ~PainterStateSaver() { m_painter.restore(); }
    PainterStateSaver(const PainterStateSaver&) = delete;
    PainterStateSaver& operator=(const PainterStateSaver&) = delete;

private:
    QPainter& m_painter;
};

// A placement that keeps area and has finite coefficients. A scale of 0 (the end point of an animation) or a
// broken document collapses or poisons the mapping; such placements draw nothing.
inline bool isDrawableTransform(const QTransform& t)
{
    const double coefficients[] = {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
    for (double c : coefficients) {
        if (!std::isfinite(c))
            return false;
    }
    const double determinant = t.determinant();
    return std::isfinite(determinant) && determinant != 0.0;
}

// A mapping that lands every pixel exactly on a pixel: whole-number moves, mirrored or not, no scaling.
inline bool isPixelAlignedTransform(const QTransform& t)
{
    return t.type() <= QTransform::TxScale && std::abs(t.m11()) == 1.0 && std::abs(t.m22()) == 1.0
        && t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy());
}

// A mapping that moves an image of that size by whole pixels, its scale a hair off one at most: the far
// corner lands within 1/256 of a pixel of the moved one (the models' float placements leave such scales).
inline bool isWholePixelMove(const QTransform& t, const QSize& size, QPoint* offset)
{
    constexpr double slack = 1.0 / 256.0;
    if (t.type() > QTransform::TxScale || !(t.m11() > 0) || !(t.m22() > 0))
        return false;
    const double dx = std::round(t.dx());
    const double dy = std::round(t.dy());
    if (!(std::abs(t.dx() - dx) <= slack) || !(std::abs(t.dy() - dy) <= slack)
        || !(std::abs(t.m11() - 1.0) * size.width() <= slack) || !(std::abs(t.m22() - 1.0) * size.height() <= slack)
        || std::abs(dx) > double(1 << 29) || std::abs(dy) > double(1 << 29))
        return false;
    *offset = QPoint(int(dx), int(dy));
    return true;
}

// The first device pixel whose centre lies at or after the edge; coordinates beyond 2^24 are as far as any
// device reaches.
inline int firstPixelCentredFrom(double edge)
{
    const double farthest = 1 << 24;
    return int(std::ceil(std::clamp(edge, -farthest, farthest) - 0.5));
}

// The device pixels whose centres lie inside the rectangle, its left and top edges in, its right and bottom
// edges out: those Qt's OpenGL engine fills of a rectangle, and keeps of a rectangular clip by scissor.
inline QRect pixelsCentredIn(const QRectF& rectangle)
{
    const int left = firstPixelCentredFrom(rectangle.left());
    const int top = firstPixelCentredFrom(rectangle.top());
    return QRect(left, top, std::max(0, firstPixelCentredFrom(rectangle.right()) - left),
                 std::max(0, firstPixelCentredFrom(rectangle.bottom()) - top));
}

} // namespace Orbel::Imaging
