#pragma once
// A temporary image that the painter context renders a model into before compositing it: cleared to
// transparent (by its first drawing where told), with the outer painter's render hints and a nested context
// of its own. A layer of no area is a null image: nothing is drawn into it and placing it draws nothing.
// Thread contract: lives within one operation of one context.
#include "Imaging/Painter/GraphicsTypes.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <boost/shared_ptr.hpp>

#include <QImage>
#include <QPainter>

#include <memory>

namespace Orbel::Imaging {

class ImageModel;
class QPainterGraphicsContext;

// Whole pixels. With an origin the layer's corner stands for the model point (x, y); without, the layer
// shares the model's coordinates.
struct LayerBounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool hasOrigin = false;
};

// (int(width + 0.5), int(height + 0.5)) of the rectangle, no origin.
LayerBounds sizeBounds(const geometry::Rectangle& rectangle);
// The rectangle rounded outward to whole pixels, with its floored corner as origin.
LayerBounds extentBounds(const geometry::Rectangle& extent);
// Both rectangles grown by 2 on every side, united, then as extentBounds.
LayerBounds grownUnionBounds(const geometry::Rectangle& a, const geometry::Rectangle& b);
// Bounds with an origin cut to the visible rectangle grown by 2 on every side (room for smoothing at the
// edges); empty where they do not meet.
LayerBounds visiblePartOfBounds(const LayerBounds& bounds, const geometry::Rectangle& visible);

class PainterLayer {
public:
    // With clearByFirstDrawing the clear is left to the context's first drawing (leaveClearToFirstDrawing):
    // a model that opensWithFillOrPicture is drawn into the layer next.
    PainterLayer(const LayerBounds& bounds, QImage::Format format, QPainter::RenderHints hints,
                 bool clearByFirstDrawing = false);
    ~PainterLayer();

    bool isNull() const { return m_image.isNull(); }
    const LayerBounds& bounds() const { return m_bounds; }
    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }
    // Null for a null layer.
    QPainter* painter() { return m_painter.get(); }
    boost::shared_ptr<QPainterGraphicsContext> context() const { return m_context; }

    // Draws the model through the nested context, shifted by the layer's origin when it has one.
    void drawModel(const boost::shared_ptr<ImageModel>& model);
    // Draws the whole image at (0, 0) in the mode, then returns to source-over.
    void drawImage(const QImage& image, QPainter::CompositionMode mode);
    // Ends painting, so the pixels can be read and written directly.
    void finish();

private:
    LayerBounds m_bounds;
    QImage m_image;
    std::unique_ptr<QPainter> m_painter;
    boost::shared_ptr<QPainterGraphicsContext> m_context;
};

} // namespace Orbel::Imaging
