// The painter context's own pixels: bitmaps, text with its shadow, and SVG.
#include "Imaging/Painter/QPainterGraphicsContext.h"

#include "Imaging/Images/BitmapSource.h"
#include "Imaging/Images/BlurImage.h"
#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/Painter/OpenGLStencilNeed.h"
#include "Imaging/Painter/PainterSupport.h"
#include "Imaging/Painter/SVGPainter.h"
#include "Imaging/Painter/Shadow.h"
#include "Imaging/Painter/TextCanvasCache.h"
#include "Imaging/Painter/TransformAndClipPlacement.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/TextDocumentArchiving.h"
#include "OrbelFoundation/TransformAndClip.h"

#include <boost/make_shared.hpp>

#include <QPaintEngine>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <utility>
#include <vector>

namespace Orbel::Imaging {

namespace {

constexpr const char* kSource = "Imaging/QPainterGraphicsContext";

// Text is laid out as if the canvas were this many units high.
constexpr double kReferenceHeight = 240.0;

void drawDocument(QTextDocument& document, QPainter& painter)
{
    document.setTextWidth(-1);
    document.adjustSize();
    document.drawContents(&painter, QRectF(QPointF(0, 0), document.size()));
}

// Every fragment recoloured in the shadow colour, at the shadow's alpha times the fragment's own.
void recolourAsShadow(QTextDocument& document, const Graphics::Color& shadowColor)
{
    struct Range {
        int position;
        int length;
        float alpha;
    };
    std::vector<Range> ranges;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid()) {
                ranges.push_back({fragment.position(), fragment.length(),
                                  float(fragment.charFormat().foreground().color().alphaF())});
            }
        }
    }
    QTextCursor cursor(&document);
    for (const Range& range : ranges) {
        cursor.setPosition(range.position);
        cursor.setPosition(range.position + range.length, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(QBrush(getQColor(Graphics::Color(shadowColor, range.alpha)), Qt::SolidPattern));
        cursor.mergeCharFormat(format);
    }
}

void setCanvasHints(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
}

// The pixels of a canvas of that size the text and its shadow can reach: the document's box (drawContents
// clips to it) through each of their transforms, grown by the shadow blur's reach and a margin for the edges'
// smoothing, cut to the canvas. Past it a canvas holds only transparent pixels. A blur too wide for the
// canvas reaches past all of it, so the part is the whole canvas and the blur is fitted to the same size.
QRect reachedCanvasArea(const QSizeF& documentSize, const QTransform& textTransform, const QTransform* shadowTransform,
                        double blurSigma, const QRect& canvas)
{
    const QRectF box(QPointF(0, 0), documentSize);
    QRectF reached = textTransform.mapRect(box);
    int grow = 4;
    if (shadowTransform) {
        reached |= shadowTransform->mapRect(box);
        // The kernel's half width and the blur's own margin of two.
        grow += blurSigma > 0 ? int(std::min(std::floor(1.0 + blurSigma), 1e6)) + 2 : 0;
    }
    if (!std::isfinite(reached.left()) || !std::isfinite(reached.right()) || !std::isfinite(reached.top())
        || !std::isfinite(reached.bottom()))
        return canvas;
    const double left = std::max(std::floor(reached.left()) - grow, double(canvas.left()));
    const double top = std::max(std::floor(reached.top()) - grow, double(canvas.top()));
    const double right = std::min(std::ceil(reached.right()) + grow, double(canvas.left()) + canvas.width());
    const double bottom = std::min(std::ceil(reached.bottom()) + grow, double(canvas.top()) + canvas.height());
    if (!(right > left && bottom > top))
        return QRect(canvas.topLeft(), QSize(1, 1));
    return QRect(int(left), int(top), int(right - left), int(bottom - top)) & canvas;
}

// The text (and its shadow) over transparency, laid out for a canvas kReferenceHeight units high from the
// origin; a null image where the canvas cannot be made. Only the part of the canvas the text and the shadow
// reach is made, its corner in the canvas as the image's offset: the rest of a canvas as large as the frame
// would be transparent.
QImage drawnTextCanvas(const QTextDocument& source, const QRect& bounds, double k, const geometry::Point& origin,
                       const Shadow* shadow)
{
    const std::unique_ptr<QTextDocument> document(source.clone());
    Graphics::applyUnlimitedLayout(document.get());
    const double documentHeight = document->size().height();

    QTransform textTransform;
    textTransform.translate(origin.x(), origin.y());
    textTransform.scale(k, k);
    const QTransform flipped(1, 0, 0, -1, 0, documentHeight);
    const QTransform offsetFlipped =
        shadow ? QTransform(1, 0, 0, -1, shadow->m_offset[0], documentHeight - shadow->m_offset[1]) : QTransform();

    // The box drawDocument lays the document out in, measured on a copy.
    QSizeF documentSize;
    {
        const std::unique_ptr<QTextDocument> measured(document->clone());
        measured->setTextWidth(-1);
        measured->adjustSize();
        documentSize = measured->size();
    }
    const double blurSigma = shadow ? k * shadow->m_blur : 0.0;
    const QTransform shadowTransform = offsetFlipped * textTransform;
    const QRect area = reachedCanvasArea(documentSize, flipped * textTransform, shadow ? &shadowTransform : nullptr,
                                         blurSigma, bounds);
    const QTransform toArea = QTransform::fromTranslate(-area.x(), -area.y());

    // Premultiplied: Qt's raster engine blends translucent glyphs into a straight-alpha image with the colour
    // multiplied by the alpha twice (half-transparent text and shadows come out darker). The blur then works
    // on premultiplied pixels too, which spreads light shadows without dark fringes.
    QImage canvas(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull())
        return canvas;
    canvas.fill(Qt::transparent);

    if (shadow) {
        const std::unique_ptr<QTextDocument> shadowDocument(document->clone());
        recolourAsShadow(*shadowDocument, shadow->m_color);
        QPainter painter(&canvas);
        setCanvasHints(painter);
        painter.setTransform(offsetFlipped * textTransform * toArea);
        drawDocument(*shadowDocument, painter);
    }
    if (shadow && shadow->m_blur > 0) {
        // Only the shadow's own box is blurred: the rest of the canvas is transparent. The image takes the
        // canvas's pixels over alone: shared, the blur's writable reads would copy all of them.
        const boost::shared_ptr<Image> canvasImage = makeImage(std::exchange(canvas, QImage()));
        const boost::shared_ptr<Image> blurred = makeImage(QImage(area.size(), QImage::Format_ARGB32_Premultiplied));
        blurImageAroundContent(canvasImage, blurred, float(blurSigma));
        canvas = getQImage(blurred);
    }

    QPainter painter(&canvas);
    setCanvasHints(painter);
    painter.setTransform(flipped * textTransform * toArea);
    drawDocument(*document, painter);
    painter.end();
    canvas.setOffset(area.topLeft());
    return canvas;
}

} // namespace

bool QPainterGraphicsContext::visibleBitmapArea(int width, int height, const TransformAndClipList& list, QRectF* area,
                                                double* pixelScale)
{
    const TransformAndClipPlacement placement = placementOfList(list);
    const QTransform transform = getQTransform(placement.transform);
    // A collapsed or broken placement has no inverse and no pixel scale: nothing to draw.
    if (!isDrawableTransform(transform) || width <= 0 || height <= 0)
        return false;

    QPainterPath visible = transform.map([&] {
        QPainterPath outline;
        outline.addRect(0, 0, width, height);
        return outline;
    }());
    for (const Graphics::BezierPath& clipPath : placement.clips)
        visible = visible.intersected(getQPainterPath(clipPath));
    *area = transform.inverted().map(visible).boundingRect();
    *pixelScale = std::hypot(transform.m11(), transform.m12());
    return true;
}

void QPainterGraphicsContext::drawBitmapSource(boost::shared_ptr<BitmapSource> bitmap_source,
                                               const TransformAndClipList& list)
{
    DoThrowAt(kSource, 1252, bitmap_source != NULL);
    BitmapSource* const source = bitmap_source.get();
    QRectF sourceArea;
    double pixelScale = 0;
    if (!visibleBitmapArea(source->pixelsWide(), source->pixelsHigh(), list, &sourceArea, &pixelScale))
        return;

    DoThrowAt(kSource, 1332, m_painter != NULL);
    const QPaintEngine* engine = m_painter->paintEngine();
    const bool openGLEngine =
        engine && (engine->type() == QPaintEngine::OpenGL || engine->type() == QPaintEngine::OpenGL2);
    const auto* imageSource = dynamic_cast<const ImageBitmapSource*>(source);
    if (openGLEngine && imageSource) {
        if (!settlePendingClear() || drawBitmapSourceAsTextures(*imageSource, list, pixelScale))
            return;
    }
    if (sourceArea.isEmpty())
        return;
    const boost::shared_ptr<Image> image = source->image();
    if (!image)
        return;
    drawImage(getQImage(image), sourceArea, list, true);
}

bool QPainterGraphicsContext::drawBlurredBitmapSource(boost::shared_ptr<BitmapSource> source,
                                                      const std::vector<int>& kernel, const TransformAndClipList& list)
{
    const QPaintEngine* engine = m_painter ? m_painter->paintEngine() : nullptr;
    if (!source || !engine || engine->type() != QPaintEngine::Raster)
        return false;
    QRectF sourceArea;
    double pixelScale = 0;
    if (!visibleBitmapArea(source->pixelsWide(), source->pixelsHigh(), list, &sourceArea, &pixelScale))
        return true;
    if (sourceArea.isEmpty())
        return true;
    const boost::shared_ptr<Image> image = source->image();
    return image && drawImageOf(getQImage(image), sourceArea, list, true, &kernel);
}

void QPainterGraphicsContext::drawText(const Graphics::AttributedString& text, const geometry::Size& canvasSize,
                                       const geometry::Point& origin, boost::shared_ptr<Shadow> shadow,
                                       const TransformAndClipList& list, const geometry::Size& /*size*/,
                                       const geometry::Rectangle& reach)
{
    if (!settlePendingClear())
        return;
    PainterStateSaver saved(*m_painter);
    for (const Graphics::TransformAndClip& entry : list) {
        m_painter->setTransform(getQTransform(entry.transform), true);
        if (entry.hasClipPath)
            intersectClipWithPath(*m_painter, getQPainterPath(entry.clipPath));
    }
    if (!isDrawableTransform(m_painter->worldTransform()))
        return;

    // Halves round up; a canvas of no pixels (or of a size that is not a number) shows nothing.
    if (!(canvasSize.width >= 0.5f && canvasSize.height >= 0.5f)
        || double(canvasSize.width) * canvasSize.height > double(1 << 29))
        return;
    const int canvasWidth = int(std::lround(canvasSize.width));
    const int canvasHeight = int(std::lround(canvasSize.height));
    const boost::shared_ptr<QTextDocument> source = getQTextDocument(text);
    TextCanvasKey key =
        textCanvasKey(*source, canvasWidth, canvasHeight, canvasSize.height, origin.x(), origin.y(), shadow.get());
    if (reach.size.width > 0 && reach.size.height > 0 && std::isfinite(reach.origin.x())
        && std::isfinite(reach.origin.y())) {
        // Cut far beyond any canvas, so that its whole pixels are countable.
        const QRectF reached = QRectF(reach.origin.x(), reach.origin.y(), reach.size.width, reach.size.height)
            & QRectF(-1e7, -1e7, 2e7, 2e7);
        const QRect bounds = key.bounds | reached.toAlignedRect();
        if (double(bounds.width()) * bounds.height() <= double(1 << 29))
            key.bounds = bounds;
    }
    QImage canvas = TextCanvasCache::shared().find(key);
    if (canvas.isNull()) {
        canvas = drawnTextCanvas(*source, key.bounds, canvasSize.height / kReferenceHeight, origin, shadow.get());
        if (canvas.isNull())
            return;
        TextCanvasCache::shared().keep(key, canvas);
    }
    m_painter->drawImage(canvas.offset(), canvas);
}

void QPainterGraphicsContext::drawSVG(const Foundation::Data& document, const Foundation::String& contentType,
                                      const geometry::AffineTransform& transform, const TransformAndClipList& list,
                                      const geometry::Size& size)
{
    if (!settlePendingClear())
        return;
    PainterStateSaver saved(*m_painter);
    const double width = std::floor(double(size.width) + 0.5);
    const double height = std::floor(double(size.height) + 0.5);
    if (!(width >= 1 && height >= 1 && width * height <= double(1 << 29)))
        return;
    const auto canvas = boost::make_shared<Image>(unsigned(width), unsigned(height));
    QImage& pixels = getQImage(canvas);
    if (pixels.isNull())
        return;
    // Starts transparent: without an SVG painter (or where it leaves pixels alone) nothing shows.
    pixels.fill(Qt::transparent);
    if (SVGPainter* svgPainter = getSVGPainter())
        svgPainter->renderSVG(canvas, document, contentType, transform, list);
    m_painter->drawImage(0, 0, pixels);
}

} // namespace Orbel::Imaging
