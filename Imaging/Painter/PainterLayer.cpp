/*
 * Works out whole-pixel bounds for a temporary image and runs a painter and a nested context on
 * it. Bounds come from a size, an extent or a union, and may then be cut to what is visible. The
 * constructor leaves painter and context null when there is no image, and the drawing methods test
 * the painter before they use either.
 */
#include "Imaging/Painter/PainterLayer.h"

#include "Imaging/Painter/QPainterGraphicsContext.h"

#include <algorithm>
#include <cmath>

namespace Orbel::Imaging {

namespace {

// Far beyond any image Qt can allocate, and small enough that differences of two never overflow an int.
constexpr double kPixelLimit = 1 << 29;

// Model coordinates rounded to whole pixels; extents from a document may be huge or not finite.
int wholePixels(double value)
{
    // Only NaN differs from itself; it must go before the clamp, which would pass it on to an
    // undefined cast to int.
    if (!(value == value))
        return 0;
    return static_cast<int>(std::clamp(value, -kPixelLimit, kPixelLimit));
}

// Rounds the edges, not the size: x 1.5 with width 2 covers 1 to 4, so the width is 3. NaN or
// reversed edges can give a negative difference, which becomes 0.
LayerBounds roundedOutward(const geometry::Rectangle& r)
{
    const double left = std::floor(double(r.origin.x()));
    const double top = std::floor(double(r.origin.y()));
    const double right = std::ceil(double(r.origin.x()) + r.size.width);
    const double bottom = std::ceil(double(r.origin.y()) + r.size.height);
    LayerBounds bounds;
    bounds.x = wholePixels(left);
    bounds.y = wholePixels(top);
    bounds.width = std::max(0, wholePixels(right) - bounds.x);
    bounds.height = std::max(0, wholePixels(bottom) - bounds.y);
    bounds.hasOrigin = true;
    return bounds;
}

geometry::Rectangle grownBy2(const geometry::Rectangle& r)
{
    return geometry::Rectangle(r.origin.x() - 2, r.origin.y() - 2, r.size.width + 4, r.size.height + 4);
}

} // namespace

LayerBounds sizeBounds(const geometry::Rectangle& rectangle)
{
    LayerBounds bounds;
    // The cast truncates, so adding a half rounds to nearest: 10.4 gives 10 and 10.5 gives 11.
    bounds.width = std::max(0, wholePixels(double(rectangle.size.width) + 0.5));
    bounds.height = std::max(0, wholePixels(double(rectangle.size.height) + 0.5));
    return bounds;
}

LayerBounds extentBounds(const geometry::Rectangle& extent)
{
    return roundedOutward(extent);
}

LayerBounds grownUnionBounds(const geometry::Rectangle& a, const geometry::Rectangle& b)
{
    return roundedOutward(grownBy2(a).unionRectangle(grownBy2(b)));
}

LayerBounds visiblePartOfBounds(const LayerBounds& bounds, const geometry::Rectangle& visible)
{
    const LayerBounds shown = roundedOutward(grownBy2(visible));
    LayerBounds cut;
    cut.hasOrigin = true;
    cut.x = std::max(bounds.x, shown.x);
    cut.y = std::max(bounds.y, shown.y);
    // Bounds 0 to 100 with 50 to 150 visible, grown to 48 to 152, leave x 48 and width 52. Where
    // the two do not meet the difference is negative and becomes 0.
    cut.width = std::max(0, std::min(bounds.x + bounds.width, shown.x + shown.width) - cut.x);
    cut.height = std::max(0, std::min(bounds.y + bounds.height, shown.y + shown.height) - cut.y);
    return cut;
}

PainterLayer::PainterLayer(const LayerBounds& bounds, QImage::Format format, QPainter::RenderHints hints,
                           bool clearByFirstDrawing)
    : m_bounds(bounds)
{
    if (bounds.width <= 0 || bounds.height <= 0)
        return;
    m_image = QImage(bounds.width, bounds.height, format);
    // A failed allocation ends like an empty layer, with no painter and no context.
    if (m_image.isNull())
        return;
    // The same zeros a Clear-mode fill writes, without a pass of the raster engine.
    if (!clearByFirstDrawing)
        m_image.fill(0);
    // The painter comes first because the context is given a raw pointer to it; the destructor
    // lets go in the opposite order.
    m_painter = std::make_unique<QPainter>(&m_image);
    m_painter->setRenderHints(hints, true);
    m_context = boost::shared_ptr<QPainterGraphicsContext>(new QPainterGraphicsContext(m_painter.get()));
    if (clearByFirstDrawing)
        m_context->leaveClearToFirstDrawing();
}

PainterLayer::~PainterLayer()
{
    m_context.reset();
    finish();
}

void PainterLayer::drawModel(const boost::shared_ptr<ImageModel>& model)
{
    if (!m_painter)
        return;
    if (!m_bounds.hasOrigin) {
        m_context->drawImageModel(model);
        return;
    }
    m_painter->save();
    // Moves the model point at the layer's origin to pixel (0, 0).
    m_painter->translate(-m_bounds.x, -m_bounds.y);
    try {
        m_context->drawImageModel(model);
    } catch (...) {
        // The save must be undone on a throw as well, or the shift would stay on the painter for
        // later drawings.
        m_painter->restore();
        throw;
    }
    m_painter->restore();
}

void PainterLayer::drawImage(const QImage& image, QPainter::CompositionMode mode)
{
    if (!m_painter || image.isNull())
        return;
    m_painter->setCompositionMode(mode);
    m_painter->drawImage(0, 0, image);
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void PainterLayer::finish()
{
    // A second call finds the painter inactive and does nothing, so the destructor may follow an
    // explicit finish.
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

} // namespace Orbel::Imaging
