/*
 * Parses the document with QSvgRenderer and paints it straight into the canvas's QImage. renderSVG
 * returns without touching a pixel when the canvas, the bytes, the parsed document or the combined
 * transform cannot be used. installQtSVGPainter registers a function-local static, so the raw
 * pointer it hands over stays valid until static destruction.
 */
#include "Imaging/Painter/QtSVGPainter.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Painter/PainterSupport.h"
#include "Imaging/Painter/SVGDocument.h"
#include "Imaging/Painter/TransformAndClipPlacement.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Data.h"

#include <QImage>
#include <QSvgRenderer>

namespace Orbel::Imaging {

void QtSVGPainter::renderSVG(boost::shared_ptr<Image> canvas, const Foundation::Data& document,
                             const Foundation::String& /*contentType*/, const geometry::AffineTransform& transform,
                             const TransformAndClipList& list)
{
    if (!canvas || document.isEmpty())
        return;
    QImage& pixels = getQImage(canvas);
    if (pixels.isNull())
        return;
    QSvgRenderer renderer(Foundation::getQByteArray(document));
    if (!renderer.isValid())
        return;

    const geometry::Size size = svgDocumentSize(document);
    const TransformAndClipPlacement placement = placementOfList(list);
    // SVG's y axis points down, the canvas's up: turn the document upright within its own height first.
    const QTransform upright(1, 0, 0, -1, 0, size.height);
    // Qt applies the leftmost factor first: flip, then the caller's transform, then the list's.
    // With a height of 240, the document's top edge y = 0 goes to 240 and its bottom edge to 0.
    const QTransform placed =
        upright * geometry::getQTransform(transform) * geometry::getQTransform(placement.transform);
    if (!isDrawableTransform(placed))
        return;

    QPainter painter(&pixels);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Clips are set while the painter still has its identity transform, so they are read in canvas
    // pixels; set after setTransform they would be moved and flipped with the document.
    for (const Graphics::BezierPath& clip : placement.clips)
        painter.setClipPath(Graphics::getQPainterPath(clip), Qt::IntersectClip);
    painter.setTransform(placed);
    renderer.render(&painter, QRectF(0, 0, size.width, size.height));
}

void installQtSVGPainter()
{
    static QtSVGPainter painter;
    // Written only when it differs, so a repeated call races with no drawing thread.
    if (getSVGPainter() != &painter)
        setSVGPainter(&painter);
}

} // namespace Orbel::Imaging
